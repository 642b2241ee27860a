/*
 * Loads a JSON table in which one number is too large for its int field, and checks that the load
 * gives nothing, logs the table's name and requests a quit with exit code 1.
 */
#include "framework/config/ConfigTable.h"

#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace {

struct Row {
    int id = 0;
    int count = 0;
    QV_JSON(Row, id, count)
};
struct Table {
    std::vector<Row> rows;
    QV_JSON(Table, rows)
};

class ConfigTableTest : public TestSupport::EngineTest {};

TEST_F(ConfigTableTest, ANumberThatDoesNotFitIsABrokenTableAndAFatalQuit)
{
    const auto root = saveDir() / "assets";
    std::filesystem::create_directories(root / "Config");
    std::filesystem::copy_file(TestSupport::FixturesPath() / "Config" / "Edition.json", root / "Config" / "Edition.json");
    UseAssets(root);
    // 1e10 is above the int limit of 2147483647. The first row is valid, so this also shows that
    // one bad value rejects the whole table.
    std::ofstream(root / "Config" / "Probe.json") << R"({"rows":[{"id":1,"count":3},{"id":2,"count":1e10}]})";
    EXPECT_FALSE(Game::ConfigTable::Load<Table>("Config/Probe").has_value());
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "config Config/Probe is broken"));
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
    ASSERT_EQ(Engine::Application::fatalErrors().size(), 1u);
    EXPECT_NE(Engine::Application::fatalErrors()[0].find("does not fit"), std::string::npos);
}

} // namespace
