/*
 * Runs a program through the shell and collects its standard output and exit code. Each path and
 * argument is quoted before it joins the command line, so spaces and shell characters reach the
 * program unchanged.
 */
#include "support/HostProcess.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace TestSupport {

std::string ShellQuote(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        // A single quote cannot appear inside single quotes, so the text is closed, an escaped
        // quote added, and reopened: it's becomes 'it'\''s'.
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

HostRun RunHostProcess(const std::string& host, const std::filesystem::path& workDir, const std::vector<std::string>& args)
{
    // If the folder cannot be entered, the host is not started. A relative host path is resolved
    // from workDir.
    std::string command = "cd " + ShellQuote(workDir.string()) + " && " + ShellQuote(host);
    for (const std::string& arg : args) {
        command += " " + ShellQuote(arg);
    }
    command += " 2>/dev/null";
    HostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t got = 0;
    // Reads until the program closes its output, so a long log cannot block it on a full pipe.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.log.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    // A code of -1 means the shell could not be started or did not exit normally.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string LogTail(const std::string& log, size_t chars) { return log.substr(log.size() > chars ? log.size() - chars : 0); }

} // namespace TestSupport
