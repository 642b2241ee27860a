/*
 * Starts and stops one engine per test. SetUp creates an empty save folder, initializes the
 * runtime on the fixtures and fixes both the random seed and the calendar, so results do not vary
 * with the time of day. TearDown shuts the runtime down, waits for pending saves and removes the
 * folder.
 */
#include "support/EngineTest.h"

#include "account/MgrData.h"

#include <unistd.h>

namespace TestSupport {

std::filesystem::path FixturesPath() { return QV_TEST_FIXTURES_DIR; }
std::filesystem::path DemoAssetsPath() { return QV_TEST_ASSETS_DIR; }

void CopyFixtureSave(const std::string& fixture, const std::filesystem::path& to)
{
    // Clearing the target first keeps files of an earlier save from mixing with the copied one.
    std::filesystem::remove_all(to);
    std::filesystem::copy(FixturesPath() / "saves" / fixture, to, std::filesystem::copy_options::recursive);
}

void EngineTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run in parallel out of each other's
    // folders.
    _saveDir = std::filesystem::temp_directory_path() /
        ("qvsquad-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(_saveDir);
    std::filesystem::create_directories(_saveDir);
    Engine::Runtime::Settings settings;
    settings.assetsPath = FixturesPath();
    settings.persistentDataPath = _saveDir;
    Engine::Runtime::Initialize(settings);
    Engine::Random::InitState(12345);
    clock = std::make_shared<Engine::FixedCalendarClock>(1767225600.0, 0, "UTC"); // 2026-01-01 00:00 UTC
    Engine::Calendar::SetClock(clock);
}

void EngineTest::TearDown()
{
    Engine::Runtime::Shutdown();
    // The save writer must be done with this test's folder before it goes.
    Game::MgrData::WaitForWrites();
    std::error_code ec;
    std::filesystem::remove_all(_saveDir, ec);
}

// Only the resource root moves; the save folder stays as SetUp chose it.
void EngineTest::UseAssets(const std::filesystem::path& root) { Engine::Resources::SetRoot(root); }

} // namespace TestSupport
