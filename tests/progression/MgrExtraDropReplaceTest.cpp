/*
 * Checks that an armed replacement takes the place of a rolled drop. ExtraDropContainer rolls, and
 * MgrExtraDropReplace swaps in another drop when a replacement for that id is armed. Firing spends
 * the replacement, and a type-52 leaf in its drop arms a further one, so the armed set changes
 * from roll to roll. Those changes stay in memory until DoCommit, and a saved set takes the place
 * of the table's first ids.
 */
#include "account/MgrData.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropContainer.h"
#include "progression/MgrExtraDropReplace.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

using namespace Game;
using Drop = ExtraDropInstance;
using Drops = std::vector<ExtraDropInstance>;

namespace {

class MgrExtraDropReplaceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
        // A failed assertion in SetUp keeps the test body from running, so no test rolls on an
        // unloaded table.
        ASSERT_TRUE(rolls.SetExtraDropConfig("Config/Drops/Rolls"));
    }

    // A roll without a result becomes an empty list, so it shows as a failed comparison instead of
    // a read of an empty optional.
    Drops Roll(int id) { return rolls.DoDrop(id, nullptr).value_or(Drops{}); }
    // Reads the stored record, not the manager's memory. An empty result means either no record or
    // a record without a set.
    static std::optional<std::vector<int>> SavedActive()
    {
        auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrExtraDropReplace::DataExtraDropReplace>>(
            MgrExtraDropReplace::DataSaveTag);
        return saved.has_value() ? saved->saveObj.activeTmpls : std::nullopt;
    }

    ExtraDropContainer rolls;
};

TEST_F(MgrExtraDropReplaceTest, AReplacementFiresOnceAndItsDropArmsTheNext)
{
    // First ids 3 and 4 both replace drop 10: the later one is armed.
    EXPECT_EQ(Roll(10), (Drops{Drop::Create(2, 99, 0, 0)}));
    // Replacement 4 was spent by the first roll. Replacement 3 does not step in, or the result
    // would be its own drop, type 2 with 50.
    EXPECT_EQ(Roll(10), (Drops{Drop::Create(1, 1, 0, 0)}));
    // Replacement 4's type-52 leaf armed replacement 7 for drop 11.
    EXPECT_EQ(Roll(11), (Drops{Drop::Create(8, 5, 0, 0)}));
    EXPECT_EQ(Roll(11), (Drops{Drop::Create(1, 2, 0, 0)}));
    // Outside a replacement's drop a type-52 leaf is a reward like any other.
    EXPECT_EQ(Roll(12), (Drops{Drop::Create(52, 7, 0, 0)}));
}

TEST_F(MgrExtraDropReplaceTest, AReplacedBranchDropsNoneOfItsChildren)
{
    // Arms replacement 8 directly, without a drop that carries its id.
    MgrExtraDropReplace::getInstance()->DoDelayAddExtraDropReplace(8);
    // One reward stands in for the whole branch. The second roll finds the replacement spent and
    // gives both children.
    EXPECT_EQ(Roll(13), (Drops{Drop::Create(1, 77, 0, 0)}));
    EXPECT_EQ(Roll(13), (Drops{Drop::Create(1, 3, 0, 0), Drop::Create(2, 4, 0, 0)}));
}

TEST_F(MgrExtraDropReplaceTest, TheArmedSetIsWrittenOnlyByACommitThatHasChanges)
{
    MgrExtraDropReplace& replace = *MgrExtraDropReplace::getInstance();
    replace.DoCommit();
    // No replacement for drop 11 is armed yet, so this roll leaves the set unchanged.
    Roll(11);
    Frames(1);
    EXPECT_FALSE(MgrData::IsDataExist(MgrExtraDropReplace::DataSaveTag));

    // Spends replacement 4 and arms 7, but without a commit the change is not stored.
    Roll(10);
    Frames(1);
    EXPECT_FALSE(MgrData::IsDataExist(MgrExtraDropReplace::DataSaveTag));
    replace.DoCommit();
    Frames(1);
    EXPECT_EQ(SavedActive(), (std::vector<int>{7}));

    // A write still under way could change the file time after it is read here, so pending writes
    // must finish first.
    MgrData::WaitForWrites();
    const auto written = std::filesystem::last_write_time(saveDir() / MgrExtraDropReplace::DataSaveTag);
    // Nothing has changed since the last commit, so the file must keep its time.
    replace.DoCommit();
    Frames(1);
    MgrData::WaitForWrites();
    EXPECT_EQ(std::filesystem::last_write_time(saveDir() / MgrExtraDropReplace::DataSaveTag), written);
}

TEST_F(MgrExtraDropReplaceTest, ASavedSetIsTakenAsItStands)
{
    MgrData::SaveDataImpl<MgrExtraDropReplace::DataExtraDropReplace> saved;
    saved.saveObj.activeTmpls = std::vector<int>{3, 42};
    saved.dataVersion = MgrData::MgrDataVersion;
    // Stored before the first roll, so that the manager finds the record when it sets up its armed
    // set.
    MgrData::SaveData(saved, MgrExtraDropReplace::DataSaveTag);
    // Type 2 with 50 is replacement 3's drop. Had the first ids been used, 4 would have won and
    // given 99.
    EXPECT_EQ(Roll(10), (Drops{Drop::Create(2, 50, 0, 0)}));
    EXPECT_EQ(Roll(11), (Drops{Drop::Create(8, 5, 0, 0)}));
}

TEST_F(MgrExtraDropReplaceTest, ABrokenTableQuitsTheGame)
{
    const auto root = saveDir() / "assets";
    std::filesystem::create_directories(root / "Config");
    std::filesystem::copy_file(TestSupport::FixturesPath() / "Config" / "Edition.json", root / "Config" / "Edition.json");
    // Two separate errors: template 3 names a drop table that does not exist, and first id 5 has
    // no template. Both must be logged, so the check goes on after the first.
    std::ofstream(root / "Config" / "ExtraDropReplace.json")
        << R"({"tmpls":[{"id":3,"dropId":10,"drop":{"configPath":"Config/Drops/Nope","dropId":1}}],"firstTmpls":[5]})";
    UseAssets(root);
    ExtraDropTemplate tmpl;
    tmpl.id = 10;
    EXPECT_FALSE(MgrExtraDropReplace::getInstance()->ExtraDropReplaceWithDelayCommit(tmpl, {}, nullptr));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "ExtraDropReplace tmpl 3 dropConfig Config/Drops/Nope not exist"));
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "ExtraDropReplace firstTmpl 5 not exist"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(MgrExtraDropReplaceTest, ATableWithAMissingDropTableReplacesNothingUntilTheQuit)
{
    const auto root = saveDir() / "assets";
    std::filesystem::create_directories(root / "Config");
    std::filesystem::copy_file(TestSupport::FixturesPath() / "Config" / "Edition.json", root / "Config" / "Edition.json");
    // Here the first id does name a template, so replacement 3 would be armed for drop 10 if its
    // missing drop table did not rule it out.
    std::ofstream(root / "Config" / "ExtraDropReplace.json")
        << R"({"tmpls":[{"id":3,"dropId":10,"drop":{"configPath":"Config/Drops/Nope","dropId":1}}],"firstTmpls":[3]})";
    UseAssets(root);
    ExtraDropTemplate tmpl;
    tmpl.id = 10;
    EXPECT_FALSE(MgrExtraDropReplace::getInstance()->ExtraDropReplaceWithDelayCommit(tmpl, {}, nullptr));
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
}

} // namespace
