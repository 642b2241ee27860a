#pragma once
// The host's arguments of ./play.sh's run without arguments, for benchmarks that play the new
// player's road through the host: read from play.sh, so they play exactly what it plays.
#include "app/Host.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace BenchRoad {

// Takes every character and keeps none, without allocating: the log as a pipe would take it.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

inline const std::filesystem::path kRoot = std::filesystem::path(QV_BENCH_ASSETS_DIR).parent_path();

// play.sh's last line that runs the host, continuation lines joined, past "exec" and the program.
inline std::vector<std::string> PlayArguments(std::string& error)
{
    std::ifstream in(kRoot / "play.sh");
    std::string line;
    std::string command;
    bool inCommand = false;
    while (std::getline(in, line)) {
        if (!inCommand && line.find("exec ./build/qvsquad") == 0) {
            command.clear();
            inCommand = true;
        }
        if (inCommand) {
            const bool continued = !line.empty() && line.back() == '\\';
            command += (continued ? line.substr(0, line.size() - 1) : line) + " ";
            inCommand = continued;
        }
    }
    std::istringstream words(command);
    std::vector<std::string> args;
    for (std::string word; words >> word;) {
        args.push_back(word);
    }
    if (args.size() < 2 || std::find(args.begin(), args.end(), "\"$@\"") != args.end()) {
        error = "play.sh has no run of the host without arguments";
        return {};
    }
    return {args.begin() + 2, args.end()};
}

// The road's options with its save folder moved to `save`, and only its first `scripts` input
// scripts when given; empty with `error` set when play.sh cannot be read. play.sh's paths are
// relative to the checkout: the working folder moves there.
inline std::optional<App::HostOptions> RoadOptions(
    const std::filesystem::path& save, std::string& error, std::optional<int> scripts = std::nullopt)
{
    std::filesystem::current_path(kRoot);
    std::vector<std::string> args = PlayArguments(error);
    if (args.empty()) {
        return std::nullopt;
    }
    int inputs = 0;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--save-dir") {
            args[i + 1] = save.string();
        }
        if (args[i] == "--input" && scripts && ++inputs > *scripts) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            --i;
        }
    }
    std::optional<App::HostOptions> options = App::ParseArguments(args, error);
    if (!options) {
        error = "play.sh's arguments: " + error;
    }
    return options;
}

// One run of the host from an empty save folder, its log taken by a NullBuffer; the folder is
// removed afterwards. Returns the host's exit code.
inline int RunSilent(const App::HostOptions& options, const std::filesystem::path& save)
{
    std::filesystem::remove_all(save);
    NullBuffer nothing;
    std::streambuf* const out = std::cout.rdbuf(&nothing);
    const int code = App::RunHost(options);
    std::cout.rdbuf(out);
    std::filesystem::remove_all(save);
    return code;
}

} // namespace BenchRoad
