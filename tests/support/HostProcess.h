#pragma once
// Runs the host program as a process of its own, as a player's device would start it, and keeps
// its standard output (the log).
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

struct HostRun {
    int code = -1;
    std::string log;
};

// `host` with `args`, started in `workDir`; standard error is dropped.
HostRun RunHostProcess(const std::string& host, const std::filesystem::path& workDir, const std::vector<std::string>& args);
// The text quoted for the shell.
std::string ShellQuote(const std::string& text);
// The last `chars` characters of a log, for failure messages.
std::string LogTail(const std::string& log, size_t chars = 4000);

} // namespace TestSupport
