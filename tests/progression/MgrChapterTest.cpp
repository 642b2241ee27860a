/*
 * Checks chapter progress: which chapters are open or complete, how saved progress is matched to
 * the chapter table, and what the end of a run passes on to the account. SetChapterMissionComplete
 * is the centre: it raises a record, opens the next chapter and marks the save, which is written
 * in a later frame. The completion of some chapters hangs on an account function in MgrRoot and
 * not on their record. Tests that need earlier progress write it with WriteSave before the first
 * lookup, since loading also repairs the list.
 */
#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <vector>

using namespace Game;
using ChapterData = MgrChapter::ChapterData;

namespace {

class MgrChapterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
    }

    // Bound before SetUp chooses the assets, so the chapter table and the save are read at the
    // first lookup and not here.
    MgrChapter& chapters = *MgrChapter::getInstance();

    // The list goes straight to disk inside the envelope that the manager itself uses, with the
    // current data version. Records are stored by position, chapter 1 first, so the list must
    // start with chapter 1 and leave no gaps.
    static void WriteSave(std::vector<ChapterData> list)
    {
        MgrData::SaveDataImpl<MgrChapter::ChapterDataSave> envelope;
        envelope.saveObj.chapters = std::move(list);
        envelope.saveTick = 1;
        envelope.dataVersion = MgrData::MgrDataVersion;
        MgrData::SaveData(envelope, MgrChapter::DataSaveTag);
    }
    static ChapterData Record(int id, int complete, int stages)
    {
        ChapterData data;
        data.chapterId = id;
        data.missionCompleteAmount = complete;
        data.missionTemplateAmount = stages;
        return data;
    }
    // Takes the progress out of its envelope. An empty result means that there is no save to load,
    // which is different from a save with an empty list.
    static std::optional<MgrChapter::ChapterDataSave> Saved()
    {
        auto envelope = MgrData::LoadData<MgrData::SaveDataImpl<MgrChapter::ChapterDataSave>>(MgrChapter::DataSaveTag);
        if (!envelope.has_value()) {
            return std::nullopt;
        }
        return envelope->saveObj;
    }
};

TEST_F(MgrChapterTest, FreshInstallOpensOnlyChapterOneAndWritesNothing)
{
    // The tutorial chapter has an id of its own far above this range and does not count towards
    // the maximum.
    EXPECT_EQ(chapters.maxChapterId(), 5);
    EXPECT_EQ(chapters.guideChapterCompleteFuncId(), 3);
    ASSERT_NE(chapters.GetChapterData(1), nullptr);
    EXPECT_EQ(chapters.GetChapterData(1)->missionCompleteAmount, 0);
    // Recorded with its stage count, so that a cleared stage survives the next start.
    EXPECT_EQ(chapters.GetChapterData(1)->missionTemplateAmount, 3);
    // 0 and 6 lie outside the table, 2 and 5 are still closed, and the tutorial has no record.
    // Callers get null in all these cases and must check for it.
    for (const int id : {0, 2, 5, 6, MgrChapter::GuideChapterId}) {
        EXPECT_EQ(chapters.GetChapterData(id), nullptr) << id;
    }
    // The list already has a place for each of the five chapters, although four are closed. Its
    // size therefore says nothing about how many are open.
    EXPECT_EQ(chapters.dataSave()->chapters->size(), 5u);
    Frames(2);
    EXPECT_FALSE(MgrData::IsDataExist(MgrChapter::DataSaveTag));
}

TEST_F(MgrChapterTest, CompletingAChapterOpensTheNextAndOnlyProgressCounts)
{
    // Two of three stages: the chapter is not complete, so the next one stays closed.
    chapters.SetChapterMissionComplete(1, 2);
    EXPECT_FALSE(chapters.IsChapterComplete(1));
    EXPECT_EQ(chapters.GetChapterData(2), nullptr);

    chapters.SetChapterMissionComplete(1, 3);
    EXPECT_TRUE(chapters.IsChapterComplete(1));
    const ChapterData* second = chapters.GetChapterData(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->missionCompleteAmount, 0);
    EXPECT_EQ(second->missionTemplateAmount, 2);
    EXPECT_EQ(chapters.GetMaxCompleteChapter(), 1);
    Frames(1);
    ASSERT_TRUE(Saved().has_value());
    // The record of a chapter sits at its id minus one.
    EXPECT_EQ((*Saved()->chapters)[1].chapterId, 2);
    // All-zero records stand for closed chapters.
    EXPECT_EQ((*Saved()->chapters)[2].chapterId, 0);

    // Lower or equal progress changes nothing and marks nothing.
    Game::MgrData::WaitForWrites();
    // The time is read only after pending writes have finished, or a late write of the earlier
    // progress would look like a new one. The second wait, before the comparison, makes sure that
    // an unwanted write would be seen.
    const auto written = std::filesystem::last_write_time(saveDir() / MgrChapter::DataSaveTag);
    // The three calls are lower progress (1 after 3), equal progress (0 after 0) and progress for
    // a chapter that is still closed. The last must not open chapter 3.
    chapters.SetChapterMissionComplete(1, 1);
    chapters.SetChapterMissionComplete(2, 0);
    chapters.SetChapterMissionComplete(3, 4);
    Frames(1);
    Game::MgrData::WaitForWrites();
    EXPECT_EQ(std::filesystem::last_write_time(saveDir() / MgrChapter::DataSaveTag), written);
    EXPECT_EQ(chapters.GetChapterData(1)->missionCompleteAmount, 3);
    EXPECT_EQ(chapters.GetChapterData(3), nullptr);
}

TEST_F(MgrChapterTest, TheTutorialNeverGetsARecordAndTheLastChapterOpensNothing)
{
    WriteSave({Record(1, 3, 3), Record(2, 2, 2), Record(3, 4, 4), Record(4, 2, 2), Record(5, 0, 1)});
    chapters.SetChapterMissionComplete(MgrChapter::GuideChapterId, 2);
    EXPECT_EQ(chapters.GetChapterData(MgrChapter::GuideChapterId), nullptr);

    chapters.SetChapterMissionComplete(5, 1);
    EXPECT_TRUE(chapters.IsChapterComplete(5));
    EXPECT_EQ(chapters.dataSave()->chapters->size(), 5u);
    // Chapter 4 completes through its function, which is not open.
    EXPECT_FALSE(chapters.IsChapterComplete(4));
    // Chapter 5 is complete, yet the answer is 3: the gap at chapter 4 ends the count.
    EXPECT_EQ(chapters.GetMaxCompleteChapter(), 3);
}

TEST_F(MgrChapterTest, CompletionFunctionsExperienceAndTheRunEnd)
{
    MgrRoot& root = *MgrRoot::getInstance();
    // Chapter 4 completes exactly when its function 7 is open, whatever its record says.
    WriteSave({Record(1, 3, 3), Record(2, 2, 2), Record(3, 4, 4), Record(4, 2, 2)});
    EXPECT_FALSE(chapters.IsChapterComplete(4));
    // With the record at 0 of 2, only the open function can make the chapter complete. The reset
    // also matters further down, where reporting 2 stages must count as progress in order to open
    // chapter 5.
    chapters.GetChapterData(4)->missionCompleteAmount = 0;
    root.CostFuncOpend(7);
    EXPECT_TRUE(chapters.IsChapterComplete(4));

    // One of the two tutorial stages is not enough. Function 3, the one named by
    // guideChapterCompleteFuncId, opens with the second.
    chapters.SetChapterMissionComplete(MgrChapter::GuideChapterId, 1);
    EXPECT_FALSE(root.IsFuncOpend(3));
    chapters.SetChapterMissionComplete(MgrChapter::GuideChapterId, 2);
    EXPECT_TRUE(root.IsFuncOpend(3));

    // Opening chapter 5 selects it.
    chapters.SetChapterMissionComplete(4, 2);
    EXPECT_NE(chapters.GetChapterData(5), nullptr);
    EXPECT_EQ(root.dataRoot->selectChapterId, 5);

    // An argument of 0 still gives 50 experience and 10 gives 100, which makes the 150 below.
    MgrChapter::ChapterCompleteAddExp(0);
    EXPECT_EQ(root.dataRoot->exp, 50);
    MgrChapter::ChapterCompleteAddExp(10);
    // 150 of the 100 needed for level 2: one level gained, 50 carried.
    EXPECT_EQ(root.dataRoot->level, 2);
    EXPECT_EQ(root.dataRoot->exp, 50);

    // The run's end hands its loot to the account and deletes its snapshot.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    run.chapterId = 4;
    run.lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 30, 0, 0)};
    // An empty snapshot is enough, because the test only asks whether the file is gone afterwards.
    MgrData::SaveData(MgrChapter::ChapterPauseData{}, MgrChapter::ChapterPauseTag);
    const int coin = root.dataRoot->coin;
    MgrChapter::ChapterComplete();
    EXPECT_EQ(root.dataRoot->coin, coin + 30);
    Frames(1);
    EXPECT_FALSE(MgrData::IsDataExist(MgrChapter::ChapterPauseTag));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Complete 4"));
}

// The rule kept here is that the snapshot of the run may leave the disk only once coin, experience
// and progress are all stored. Otherwise a kill in between would cost the player both the win and
// the run.
TEST_F(MgrChapterTest, AKillJustAfterAWinKeepsTheWinOrTheRunToResume)
{
    MgrRoot& root = *MgrRoot::getInstance();
    // Loads the progress and lets a frame pass first, so that writes caused by starting up are not
    // mixed with those of the win.
    chapters.GetChapterData(1);
    Frames(1);
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    run.chapterId = 1;
    run.lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 30, 0, 0)};
    MgrData::SaveData(MgrChapter::ChapterPauseData{}, MgrChapter::ChapterPauseTag);
    const int coin = root.dataRoot->coin;
    // What the disk holds when the game is killed now: the snapshot, or else the whole win.
    const auto killedNow = [&](const char* when) {
        MgrData::WaitForWrites();
        // While the snapshot exists the run can be resumed, so the account may still be in its old
        // state and nothing more is checked.
        if (MgrData::IsDataExist(MgrChapter::ChapterPauseTag)) {
            return;
        }
        const auto account = MgrData::LoadData<MgrData::SaveDataImpl<DataRoot>>(MgrRoot::DataSaveTag);
        ASSERT_TRUE(account.has_value()) << when;
        EXPECT_EQ(account->saveObj.coin, coin + 30) << when;
        EXPECT_EQ(account->saveObj.exp, 60) << when;
        const std::optional<MgrChapter::ChapterDataSave> progress = Saved();
        ASSERT_TRUE(progress.has_value() && progress->chapters.has_value()) << when;
        EXPECT_EQ((*progress->chapters)[0].missionCompleteAmount, 2) << when;
    };
    // As the win view starts.
    MgrChapter::ChapterComplete();
    MgrChapter::ChapterCompleteAddExp(2);
    chapters.SetChapterMissionComplete(1, 2);
    killedNow("in the win frame");
    Frames(1);
    // Also makes the next check meaningful: with the snapshot gone, killedNow cannot return early
    // and has to compare the whole win.
    EXPECT_FALSE(MgrData::IsDataExist(MgrChapter::ChapterPauseTag));
    killedNow("after the win frame");
}

TEST_F(MgrChapterTest, TheRunsPlayTimeCountSaturates)
{
    // The calendar reads 1767225600; counts and ticks come back from snapshots as they were saved.
    const int now = 1767225600;
    struct Case {
        int count, tick, expected;
    };
    // The new count is the old one plus the time since the tick, held between 0 and INT32_MAX. The
    // first row gives 120 + 30 = 150. A tick of INT32_MIN means about 3.9 billion seconds, too
    // many for 32 bits before the count is even added, and 50 - 100 ends at 0.
    const Case cases[] = {
        {120, now - 30, 150},
        {INT32_MAX - 10, now - 100, INT32_MAX},
        {50, INT32_MIN, INT32_MAX},   // the elapsed time alone is past the range
        {50, now + 100, 0},           // a calendar set back counts nothing below zero
        {INT32_MIN, now - 30, 0},
    };
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    for (const Case& c : cases) {
        run.gameTimeCount = c.count;
        run.gameTimeTick = c.tick;
        MgrChapter::DoLogChapterGameEnd();
        EXPECT_EQ(run.gameTimeCount, c.expected) << c.count << " " << c.tick;
    }
}

TEST_F(MgrChapterTest, ReconcilesTheSavedListWithTheTable)
{
    // Three records for five chapters; chapter 2 was saved with 5 stages (now 2) while chapter 3
    // was open, chapter 1 with 4 stages (now 3) while chapter 2 was open too, and a stray record
    // sits where chapter 3 is closed.
    std::vector<ChapterData> list = {Record(1, 1, 4), Record(2, 5, 5), Record(3, 1, 9)};
    WriteSave(list);
    // This first lookup loads and repairs the list. A chapter with an open one after it must have
    // been completed, so chapter 1 goes from 1 of 4 to 3 of 3 and not merely to a new stage count,
    // and chapter 2 from 5 of 5 to 2 of 2.
    ASSERT_NE(chapters.GetChapterData(3), nullptr);
    EXPECT_EQ(chapters.dataSave()->chapters->size(), 5u);
    EXPECT_EQ(chapters.GetChapterData(1)->missionCompleteAmount, 3);
    EXPECT_EQ(chapters.GetChapterData(2)->missionCompleteAmount, 2);
    EXPECT_EQ(chapters.GetChapterData(2)->missionTemplateAmount, 2);
    // The last open chapter's stage list changed: it starts again.
    EXPECT_EQ(chapters.GetChapterData(3)->missionCompleteAmount, 0);
    EXPECT_EQ(chapters.GetChapterData(3)->missionTemplateAmount, 4);
    // Chapter 3 is back at 0 stages, so the chapter after it stays closed.
    EXPECT_EQ(chapters.GetChapterData(4), nullptr);
}

TEST_F(MgrChapterTest, NewGuideFlagsAndParameters)
{
    EXPECT_TRUE(chapters.IsChapterNewGuide(1));
    EXPECT_TRUE(chapters.IsChapterNewGuide(MgrChapter::GuideChapterId));
    chapters.SetChapterNewGuide(1);
    // Chapter 3 is closed and has no record to hold the flag, so the call leaves no trace.
    chapters.SetChapterNewGuide(3);
    EXPECT_FALSE(chapters.IsChapterNewGuide(3));

    chapters.SetChapterMissionComplete(1, 3);
    EXPECT_FALSE(chapters.IsChapterNewGuide(2));
    chapters.SetChapterNewGuide(2);
    EXPECT_TRUE(chapters.IsChapterNewGuide(2));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_NewGuide 2"));

    // Setting the same key again replaces its entry, so keys 5 and 8 make two entries. A key that
    // was never set reads as 0.
    chapters.SetChapterParam(5, 1);
    chapters.SetChapterParam(5, 1);
    chapters.SetChapterParam(8, 4);
    EXPECT_EQ(chapters.GetChapterParam(5), 1);
    EXPECT_EQ(chapters.GetChapterParam(6), 0);
    EXPECT_EQ(chapters.dataSave()->chapterParams->size(), 2u);
    Frames(1);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->chapterParams->size(), 2u);
}

TEST_F(MgrChapterTest, ABrokenTableQuitsTheGame)
{
    const auto root = saveDir() / "assets";
    std::filesystem::create_directories(root / "Config");
    std::filesystem::copy_file(TestSupport::FixturesPath() / "Config" / "Edition.json", root / "Config" / "Edition.json");
    UseAssets(root);
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"tmpls":[{"chapterId":1},{"chapterId":1}]})", "ChapterTemplate 1 duplicated"},
        {R"({"tmpls":[{"chapterId":10000}]})", "Config/Chapter has no chapter"},
        {"{tm", "config Config/Chapter is not a JSON object"},
        {R"({"tmpls":[{"chapterId":1}]})", "ChapterTemplate 1 has no stages"},
        {R"({"tmpls":[{"chapterId":1,"stages":[{}],"dropLimits":[{"prefabPath":"A"},{"prefabPath":"A"}]}]})",
            "ChapterTemplate 1 dropLimit A duplicated"},
    };
    for (const auto& c : cases) {
        std::ofstream(root / "Config" / "Chapter.json") << c.text;
        // A new manager for each case, because one that has loaded its table would not see the
        // file just written. The stream above is a temporary that closes at the end of its
        // statement, so the text is complete on disk before maxChapterId forces the load.
        MgrChapter fresh;
        fresh.maxChapterId();
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.text;
    }
    EXPECT_TRUE(Engine::Application::quitRequested());
}

} // namespace
