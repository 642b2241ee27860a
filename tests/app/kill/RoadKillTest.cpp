// Kills the host (SIGKILL) at random moments of the new player's road, starts it again on what
// it left, and checks the save folder: every file whole, the commit queue agreeing with the keys,
// the purchase history agreeing with the account's count of purchases, no negative number.
// The optimized host (QV_RELEASE_HOST, as ./test.sh sets it) plays many more kills in the same
// time than the test build's.
#include "app/HostProcess.h"
#include "account/MgrDataWriter.h"
#include "engine/Json.h"
#include "framework/config/ConnectUtil.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int code = -1;
    bool killed = false;
    long lines = 0;
};

// The host on the demo content in `home`, its save folder home/save, its errors dropped; when
// `killAt` is given, killed once its log has reached that many lines (and `pause` after), if it
// is still running: a moment of the road whatever the machine's load.
struct KillAt {
    long lines = 0;
    std::chrono::microseconds pause{0};
};
HostRun Host(const std::string& host, const fs::path& home, const std::vector<std::string>& args,
    std::optional<KillAt> killAt = std::nullopt)
{
    std::vector<std::string> all = {host, "--assets", TestSupport::DemoAssetsPath().string(), "--save-dir", "save"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(out[1], 1);
        ::dup2(quiet, 2);
        ::close(out[0]);
        if (::chdir(home.c_str()) == 0) {
            ::execv(argv[0], argv.data());
        }
        ::_exit(127);
    }
    ::close(out[1]);
    HostRun run;
    if (child < 0) {
        ::close(out[0]);
        return run;
    }
    long lines = 0;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(out[0], buffer, sizeof(buffer))) > 0;) {
        lines += std::count(buffer, buffer + got, '\n');
        if (killAt && lines >= killAt->lines) {
            std::this_thread::sleep_for(killAt->pause);
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.lines = lines;
    return run;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream raw;
    raw << in.rdbuf();
    return raw.str();
}

// What is wrong with the folder, one line each; empty when nothing is.
std::vector<std::string> Faults(const fs::path& save)
{
    std::vector<std::string> faults;
    std::map<std::string, Engine::Json> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(save, ec)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string key = fs::relative(entry.path(), save).generic_string();
        if (key == Game::MgrDataWriter::kJournalName) {
            faults.push_back(key + " left in the folder");
            continue;
        }
        if (key.find(".bad") != std::string::npos) {
            faults.push_back(key + ": a file was unreadable at the restart");
            continue;
        }
        // A text never renamed into place; the engine's and the store's own files.
        const bool saveText = key.starts_with("data/") || key.starts_with("chapterPause");
        if (key.ends_with(".tmp") || !saveText) {
            continue;
        }
        const std::string raw = Read(entry.path());
        const Engine::Json json = Engine::ParseJson(
            raw.starts_with("$") ? Game::ConnectUtil::base64decode(std::string_view(raw).substr(1)) : raw);
        if (json.is_discarded() || !json.is_object()) {
            faults.push_back(key + " is not whole");
            continue;
        }
        files[key] = json;
    }
    const auto number = [](const Engine::Json& object, const char* name) {
        const auto it = object.find(name);
        return it != object.end() && it->is_number_integer() ? it->get<long long>() : -1;
    };

    // Every key the queue counts as committed holds at least that change; a commit still queued
    // carries changes its key has not had confirmed.
    if (const auto commit = files.find("data/commit"); commit != files.end()) {
        std::map<std::string, long long> queued;
        for (const Engine::Json& run : commit->second.value("runDatas", Engine::Json::array())) {
            const std::string path = run.value("path", "");
            queued[path] = number(run, "saveTick");
            const auto key = files.find(path);
            if (key == files.end()) {
                faults.push_back("data/commit lists " + path + ", which the folder does not hold");
            } else if (number(key->second, "saveTick") < queued[path]) {
                faults.push_back("data/commit lists " + path + " at tick " + std::to_string(queued[path]) +
                    ", the file is at " + std::to_string(number(key->second, "saveTick")));
            }
        }
        for (const Engine::Json& data : commit->second.value("dataList", Engine::Json::array())) {
            for (const Engine::Json& change : data.value("changeDatas", Engine::Json::array())) {
                const std::string path = change.value("path", "");
                const long long tick = number(change, "saveTick");
                const auto key = files.find(path);
                if (!queued.contains(path) || tick > queued[path] ||
                    (key != files.end() && number(key->second, "commitTick") >= tick)) {
                    faults.push_back("a queued commit of " + path + " at tick " + std::to_string(tick) + " disagrees");
                }
            }
        }
    }
    // Envelopes: a confirmed tick never above the save tick; no negative number in a record.
    for (const auto& [key, json] : files) {
        if (!json.contains("saveObj")) {
            continue;
        }
        if (number(json, "commitTick") > number(json, "saveTick")) {
            faults.push_back(key + " has a commit tick above its save tick");
        }
        std::vector<const Engine::Json*> walk = {&json};
        while (!walk.empty()) {
            const Engine::Json* value = walk.back();
            walk.pop_back();
            if (value->is_structured()) {
                for (const Engine::Json& inner : *value) {
                    walk.push_back(&inner);
                }
            } else if (value->is_number() && value->get<double>() < 0) {
                faults.push_back(key + " holds " + value->dump());
            }
        }
    }
    // The purchase history holds as many orders as the account counts.
    long long orders = 0;
    for (const auto& [key, json] : files) {
        if (key.starts_with("data/payment")) {
            orders += static_cast<long long>(json["saveObj"].value("histroys", Engine::Json::array()).size());
        }
    }
    const auto root = files.find("data/root");
    const long long paymentTimes = root == files.end() ? 0 : number(root->second["saveObj"], "paymentTimes");
    if (orders != std::max(paymentTimes, 0LL)) {
        faults.push_back("data/root counts " + std::to_string(paymentTimes) + " purchases, the history holds " +
            std::to_string(orders));
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

TEST(RoadKillTest, KilledAnywhereOnTheRoadTheAccountStaysWhole)
{
    const char* release = std::getenv("QV_RELEASE_HOST");
    const bool optimized = release != nullptr && *release != '\0';
    const std::string host = optimized ? release : QV_HOST_BINARY;
    // About a minute either way: the test build plays the road about twenty times slower.
    const int kills = optimized ? 60 : 4;
    constexpr int kAtOnce = 4;
    const fs::path root = fs::temp_directory_path() / ("qvsquad-kill-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::vector<std::string> road = HostProcess::NewPlayerRoad(1);
    const std::vector<std::string> restart = {"--seed", "1", "--calendar-start", "1767225600", "--frames", "120"};

    // The road unbroken: its log's length sets where the kills fall, its folder is checked the
    // same way.
    fs::create_directories(root / "whole" / "save");
    const HostRun whole = Host(host, root / "whole", road);
    ASSERT_EQ(whole.code, 0);
    EXPECT_EQ(Faults(root / "whole" / "save"), std::vector<std::string>{});

    std::mt19937 rng(20260151);
    std::uniform_int_distribution<long> line(0, whole.lines - 1);
    std::uniform_int_distribution<int> pauseUs(0, 3000);
    struct Round {
        HostRun killed;
        bool journalLeft = false;
        std::vector<std::string> faultsBefore;
        HostRun restarted;
        std::vector<std::string> faults;
    };
    int killed = 0;
    int journals = 0;
    int checks = 1;
    for (int first = 0; first < kills; first += kAtOnce) {
        std::vector<std::future<Round>> rounds;
        for (int n = first; n < std::min(kills, first + kAtOnce); ++n) {
            const fs::path home = root / ("run" + std::to_string(n));
            const KillAt at{line(rng), std::chrono::microseconds(pauseUs(rng))};
            rounds.push_back(std::async(std::launch::async, [&, home, at] {
                Round round;
                fs::create_directories(home / "save");
                round.killed = Host(host, home, road, at);
                // No journal: the kill fell between two passes, and the folder is whole already.
                round.journalLeft = fs::exists(home / "save" / std::string(Game::MgrDataWriter::kJournalName));
                if (!round.journalLeft) {
                    round.faultsBefore = Faults(home / "save");
                }
                round.restarted = Host(host, home, restart);
                round.faults = Faults(home / "save");
                fs::remove_all(home);
                return round;
            }));
        }
        for (size_t i = 0; i < rounds.size(); ++i) {
            const Round round = rounds[i].get();
            const int n = first + static_cast<int>(i);
            killed += round.killed.killed ? 1 : 0;
            journals += round.journalLeft ? 1 : 0;
            checks += (round.journalLeft ? 0 : 1) + 1;
            EXPECT_EQ(round.faultsBefore, std::vector<std::string>{}) << "round " << n << ", killed:" << Joined(round.faultsBefore);
            EXPECT_EQ(round.restarted.code, 0) << "round " << n << ": the restart failed";
            EXPECT_EQ(round.faults, std::vector<std::string>{}) << "round " << n << ", restarted:" << Joined(round.faults);
        }
    }
    fs::remove_all(root);
    // Nearly every moment falls inside the road (it may end before a late one).
    EXPECT_GE(killed, kills * 3 / 4);
    std::cout << "kills " << killed << " of " << kills << " runs, " << journals << " inside a write pass, " << kills
              << " restarts, " << checks << " folder checks (" << (optimized ? "optimized" : "test") << " host, road "
              << whole.lines << " log lines)\n";
}

} // namespace
