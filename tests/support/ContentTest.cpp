/*
 * Gives each test its own copy of a fixture content folder beside its save folder, and points the
 * engine's assets at the copy. Tables and saves can then be overwritten as raw text, and saves
 * read back through the game's own loader. RunInChildProcess plays an earlier session in a forked
 * process, which shares the disk but not later changes in memory.
 */
#include "support/ContentTest.h"

#include "account/MgrData.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace TestSupport {

void ContentTest::SetUp()
{
    // The base class comes first because it sets the save folder, from which the copy's path is
    // derived.
    EngineTest::SetUp();
    _contentDir = saveDir().string() + "-content";
    std::filesystem::remove_all(_contentDir);
    std::filesystem::copy(FixturesPath() / _fixture, _contentDir, std::filesystem::copy_options::recursive);
    UseAssets(_contentDir);
}

void ContentTest::TearDown()
{
    EngineTest::TearDown();
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(_contentDir, ec);
}

void ContentTest::WriteTable(const std::string& path, const std::string& json)
{
    // The extension is appended to the whole path: "a/b" is written to a/b.json, with the folder a
    // created if needed.
    const std::filesystem::path file = _contentDir / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json;
}

void ContentTest::WriteSave(const std::string& key, const std::string& json)
{
    // After whatever the save writer still holds, so this text is the last word.
    Game::MgrData::WaitForWrites();
    const std::filesystem::path file = saveDir() / key;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json;
}

Engine::Json ContentTest::ReadSave(const std::string& key)
{
    return Game::MgrData::LoadData<Engine::Json>(key).value_or(Engine::Json());
}

bool RunInChildProcess(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    // Failed expectations in the child are recorded in its own memory, so the exit code carries
    // them to the parent. A failure from before the fork is copied along and makes the result
    // false too.
    if (child == 0) {
        body();
        // A session that ends has its saves on disk, as a quit would.
        Game::MgrData::WaitForWrites();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as failed, like one with a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace TestSupport
