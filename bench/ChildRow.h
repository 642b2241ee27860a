#pragma once
// One benchmark row in a child process forked before the engine starts, so that no row inherits
// another's pools, stores or templates; its result (a plain record with an `error` text) comes
// back through a pipe. The row gets a fresh work folder, which the parent removes afterwards (the
// save writer may still be busy with it when the child ends).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>

namespace BenchChild {

template <class Row, class F>
Row RunRowInChild(const std::string& folderPrefix, F&& row)
{
    static_assert(std::is_trivially_copyable_v<Row>);
    const auto folderOf = [&folderPrefix](pid_t pid) {
        return std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(pid));
    };
    const auto fail = [](Row& result, const char* why) { std::snprintf(result.error, sizeof(result.error), "%s", why); };
    Row result{};
    int fds[2];
    if (pipe(fds) != 0) {
        fail(result, "no pipe");
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::filesystem::path workDir = folderOf(getpid());
        std::filesystem::remove_all(workDir);
        std::filesystem::create_directories(workDir);
        const Row done = row(workDir);
        [[maybe_unused]] const ssize_t written = write(fds[1], &done, sizeof(done));
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        fail(result, "no child process");
        return result;
    }
    const ssize_t got = read(fds[0], &result, sizeof(result));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(folderOf(child), ec);
    if (got != static_cast<ssize_t>(sizeof(result))) {
        result = Row{};
        fail(result, "the row's process ended without a result");
    }
    return result;
}

} // namespace BenchChild
