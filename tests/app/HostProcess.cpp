/*
 * Runs the host program through a shell and gathers its standard output and exit code, and offers
 * helpers that build the arguments of a long run and read its log. The constructor empties the
 * home folder, UseSave may then fill its save folder, and Run starts the program from inside home.
 */
#include "HostProcess.h"

#include "support/EngineTest.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace {

// Makes one shell word of any text. Single quotes cannot be escaped inside single quotes, so each
// one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

} // namespace

HostProcess::HostProcess(std::filesystem::path home) : _home(std::move(home))
{
    std::filesystem::remove_all(_home);
    std::filesystem::create_directories(_home);
}

void HostProcess::UseSave(const std::string& fixture) const
{
    TestSupport::CopyFixtureSave(fixture, save());
}

HostProcess::Result HostProcess::Run(const std::string& host, const std::vector<std::string>& args) const
{
    // The shell enters home before starting the host, so a relative path in host or args is
    // resolved from there.
    std::string command = "cd " + Quote(_home.string()) + " && " + Quote(host) + " --assets " +
                          Quote((_assets.empty() ? TestSupport::DemoAssetsPath() : _assets).string()) + " --save-dir save";
    for (const std::string& arg : args) {
        command += " " + Quote(arg);
    }
    command += " 2>/dev/null";
    Result run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t got = 0;
    // Read to the end before pclose, so the program can finish writing its log.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.log.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    // A shell that did not exit normally gives -1, the same code as a pipe that could not be
    // opened.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> HostProcess::NewPlayerRoadScripts()
{
    return {"Tutorial", "NewPlayer", "Chapter1Win", "RoadShop", "RoadHero", "RoadLoss"};
}

std::vector<std::string> HostProcess::NewPlayerRoad(unsigned seed)
{
    std::vector<std::string> args = {"--seed", std::to_string(seed), "--calendar-start", "1767225600", "--seconds", "600"};
    for (const std::string& script : NewPlayerRoadScripts()) {
        args.push_back("--input");
        args.push_back((TestSupport::DemoAssetsPath() / "Input" / (script + ".json")).string());
    }
    return args;
}

// Searching from the end finds the latest save of the key. Text that does not parse gives null as
// well.
Engine::Json HostProcess::LastSaved(const std::string& log, const std::string& key)
{
    const std::string tag = "/" + key + " json {";
    const size_t at = log.rfind(tag);
    if (at == std::string::npos || log.rfind("\nSaveData ", at) == std::string::npos) {
        return nullptr;
    }
    // Steps back one character to keep the opening brace, which belongs to the record: the tag for
    // data/root has 17 characters, so the record starts 16 after the match.
    const size_t start = at + tag.size() - 1;
    const size_t end = log.find('\n', start);
    const Engine::Json record = Engine::ParseJson(log.substr(start, end == std::string::npos ? end : end - start));
    return record.is_discarded() ? Engine::Json(nullptr) : record;
}

std::string HostProcess::FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream la(a);
    std::istringstream lb(b);
    std::string x;
    std::string y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(la, x));
        const bool moreB = static_cast<bool>(std::getline(lb, y));
        if (!moreA && !moreB) {
            return "none";
        }
        // Comparing the two flags as well catches a log that is merely the beginning of the other.
        if (x != y || moreA != moreB) {
            return "line " + std::to_string(line) + ":\n  " + x + "\n  " + y;
        }
    }
}
