/*
 * Checks how a won chapter is rated in stars, how the ratings are saved, and which coin and magic
 * power bonuses they give. The counters of the run decide the rating in GetChapterWinStar,
 * OnChapterWin stores it if it beats the record, and the stored stars then feed the MgrMagicPower
 * totals and ApplyThisChapterCoinAdd. Tests put the star table and save records on disk before the
 * first lookup, because the table is read once per session. Broken, missing and extreme tables are
 * covered too, and the last test looks at the demo content instead of a made-up table.
 */
#include "account/MgrData.h"
#include "account/MgrMagicPower.h"
#include "engine/Application.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapterStar.h"
#include "account/MgrRoot.h"
#include "support/AssetFiles.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"
#include "progression/MgrChapter.h"

#include <string>
#include <vector>

using namespace Game;
using TestSupport::SaveRecord;
using TestSupport::WriteAsset;
using RewardInfo = MgrChapterStar::ChapterStarTemplate::StarInfo::RewardInfo;

namespace {

// Chapter 1: [complete, complete, no revive, no death], the first star adding 2 action points
// and 500 coin per ten thousand, the second 1000 coin. Chapter 2: [no revive, complete].
// Chapter 3: [complete, unknown condition, complete] with a magic power on each star.
// Chapter 4: [complete].
constexpr const char* kStarTable = R"({"tmpls":[
  {"id":1,"starInfos":[
    {"conditionType":0,"conditionDesc":"star_c","rwdInfos":[{"type":1,"subType":13,"param":"","value":2},{"type":2,"value":500}]},
    {"conditionType":0,"rwdInfos":[{"type":2,"value":1000}]},
    {"conditionType":1,"rwdInfos":[{"type":1,"subType":5,"param":"Box_1","value":1}]},
    {"conditionType":2}]},
  {"id":2,"starInfos":[{"conditionType":1},{"conditionType":0}]},
  {"id":3,"starInfos":[
    {"conditionType":0,"rwdInfos":[{"type":1,"subType":13,"value":3}]},
    {"conditionType":3,"rwdInfos":[{"type":1,"subType":13,"value":100}]},
    {"conditionType":0}]},
  {"id":4,"starInfos":[{"conditionType":0}]}
]})";

// The members run and stars are bound while the fixture is constructed, before SetUp has written
// any table, so getting the instance must not load anything. The tests depend on this: they can
// still replace ChapterStar.json or the saved records in their first lines, provided that no
// lookup came earlier.
class MgrChapterStarTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // Written after the shared progression tables, so that this star table is the one in place
        // whatever they contain.
        WriteAsset(root, "Config/ChapterStar.json", kStarTable);
        UseAssets(root);
    }

    // Sets only the state that the star conditions look at. The win itself is a separate
    // OnChapterWin call, so a rating can be asked for without being recorded.
    void Run(int chapterId, int reviveCount, int heroDeadCount)
    {
        run.chapterId = chapterId;
        run.reviveCount = reviveCount;
        run.heroDeadCount = heroDeadCount;
    }

    // Each pair is a chapter id and its star count. Their order matters, since rewards are later
    // handed out in the order of the records. Call this before the first lookup, after which the
    // manager works on its own copy in memory.
    static void SaveStars(std::vector<MgrChapterStar::ChapterStarData> records)
    {
        MgrChapterStar::ChapterStarDataSave save;
        save.chapterStars = std::move(records);
        SaveRecord(MgrChapterStar::DataSaveTag, save);
    }

    // The records as written to the save folder.
    std::optional<MgrData::SaveDataImpl<MgrChapterStar::ChapterStarDataSave>> Saved()
    {
        // Empty when no record was ever written. Tests that expect a change on disk run Frames
        // first, as the manager does not write at the moment of the win.
        return MgrData::LoadData<MgrData::SaveDataImpl<MgrChapterStar::ChapterStarDataSave>>(MgrChapterStar::DataSaveTag);
    }

    std::filesystem::path root;
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    MgrChapterStar& stars = *MgrChapterStar::getInstance();
};

TEST_F(MgrChapterStarTest, StarsCountFromTheFirstUpToTheFirstFailedCondition)
{
    struct Case {
        int chapterId;
        int revives;
        int deaths;
        int stars;
    };
    // For {1, 1, 0, 2} the two completion stars hold and the revive breaks the third, so the
    // fourth is not looked at although nobody died. {1, 0, 1, 3} fails only at the fourth. In
    // chapter 3 the last star asks for mere completion, yet it does not count behind the unknown
    // condition.
    const Case cases[] = {
        {1, 1, 0, 2},
        {1, 0, 1, 3},
        {1, 0, 0, 4},
        {1, 2, 3, 2},
        {2, 1, 0, 0}, // the first star fails: none at all
        {2, 0, 5, 2},
        {3, 0, 0, 1}, // an unknown condition never holds
        {10000, 0, 0, 0}, // no star table for the tutorial chapter
    };
    for (const Case& c : cases) {
        Run(c.chapterId, c.revives, c.deaths);
        EXPECT_EQ(stars.GetChapterWinStar(), c.stars) << c.chapterId << " " << c.revives << " " << c.deaths;
    }
}

TEST_F(MgrChapterStarTest, WinsKeepTheBestRatingSaveItAndRecomputeMagicPowers)
{
    MgrMagicPower& magic = *MgrMagicPower::getInstance();
    EXPECT_EQ(stars.GetChapterStar(1), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 0);

    // A win without stars changes nothing: a marker total survives, nothing is written.
    magic.ChangeMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add, 9);
    // Chapter 2 asks for no revive on its first star, so one revive gives a win with 0 stars.
    Run(2, 1, 0);
    stars.OnChapterWin();
    Frames(2);
    EXPECT_EQ(stars.GetChapterHasStarAmount(), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add), 9);
    EXPECT_FALSE(Saved().has_value());

    Run(1, 0, 0);
    stars.OnChapterWin();
    EXPECT_EQ(stars.GetChapterStar(1), 4);
    // Recomputed from the sources only: the marker is gone, the star bonuses are in.
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add), 0);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 2);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_DailyRewardAdvAmount_Add, "Box_1"), 1);

    // A poorer win later keeps the record at 4 but still saves and recomputes.
    Frames(2);
    // Taken after the first save has landed. The later EXPECT_GT then proves that a second save
    // took place, even though the stored star count stayed the same.
    const int tick = Saved()->saveTick;
    magic.ChangeMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add, 9);
    // The revive stops the count at 2 stars, below the recorded 4.
    Run(1, 1, 1);
    stars.OnChapterWin();
    Frames(2);
    EXPECT_EQ(stars.GetChapterStar(1), 4);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_EquipMaxLevel_Add), 0);
    EXPECT_GT(Saved()->saveTick, tick);

    // Chapter 3 earns one star worth 3 action points, so the total goes from 2 to 5. The 100 on
    // its second star stays out because that star was not earned.
    Run(3, 0, 0);
    stars.OnChapterWin();
    Frames(2);
    // Counts the chapters that have stars, here 1 and 3, and not the 5 stars they hold together.
    EXPECT_EQ(stars.GetChapterHasStarAmount(), 2);
    EXPECT_EQ(magic.GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 5);
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(saved->saveObj.chapterStars.has_value());
    ASSERT_EQ(saved->saveObj.chapterStars->size(), 2u);
    EXPECT_EQ((*saved->saveObj.chapterStars)[0].id, 1);
    EXPECT_EQ((*saved->saveObj.chapterStars)[0].star, 4);
    EXPECT_EQ((*saved->saveObj.chapterStars)[1].id, 3);
    EXPECT_EQ((*saved->saveObj.chapterStars)[1].star, 1);
}

TEST_F(MgrChapterStarTest, ChaptersCompletedBeforeStarsGetTheStarsOfCompletionOnly)
{
    // Chapters 1 to 3 complete, chapter 4 half done; chapter 3 already rated.
    MgrChapter::ChapterDataSave progress;
    // Each record starts with the chapter id, the stages completed and the stages there are: {4,
    // 1, 2, 0} is one stage out of two.
    progress.chapters = std::vector<MgrChapter::ChapterData>{{1, 3, 3, 0}, {2, 2, 2, 0}, {3, 4, 4, 0}, {4, 1, 2, 0}};
    SaveRecord(MgrChapter::DataSaveTag, progress);
    // Completion alone would give chapter 3 one star, so reading back 3 shows that an existing
    // rating is not worked out again.
    SaveStars({{3, 3}});

    EXPECT_EQ(stars.GetChapterStar(1), 2); // [0, 0, 1, 2]
    EXPECT_EQ(stars.GetChapterStar(2), 0); // [1, 0]: the first star asks more than completion
    EXPECT_EQ(stars.GetChapterStar(3), 3);
    EXPECT_EQ(stars.GetChapterStar(4), 0); // not complete
    EXPECT_EQ(stars.GetChapterHasStarAmount(), 2);
    // Not written until a star changes.
    Frames(2);
    EXPECT_EQ(Saved()->saveObj.chapterStars->size(), 1u);
}

TEST_F(MgrChapterStarTest, AWinBeforeAnyLookupIsStillRecorded)
{
    // No getter runs before the win, so OnChapterWin has to load the saved records by itself
    // before it adds one.
    Run(3, 0, 0);
    stars.OnChapterWin();
    EXPECT_EQ(stars.GetChapterStar(3), 1);
}

TEST_F(MgrChapterStarTest, SavedRecordsLoadAndOnlyEarnedStarsStillInTheTableGiveRewards)
{
    // Chapter 3 saved with more stars than its table has now; chapter 7 has no table at all.
    SaveStars({{3, 9}, {7, 2}, {1, 1}});

    // Rewards come in record order, then star order. Chapter 3 gives {1, 3} and {1, 100}, its
    // third star has no reward, chapter 7 gives nothing and chapter 1 adds the two rewards of its
    // first star. The 100 is included because the saved count decides here and the condition is
    // not tested again. Hence the total of 3 + 100 + 2 = 105 action points.
    std::vector<std::pair<int, int>> seen;
    stars.IterStarReward([&seen](const RewardInfo& rwd) { seen.emplace_back(rwd.type, rwd.value); });
    const std::vector<std::pair<int, int>> expected{{1, 3}, {1, 100}, {1, 2}, {2, 500}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(stars.GetChapterHasStarAmount(), 3);
    EXPECT_EQ(stars.GetChapterStar(7), 2);
    EXPECT_EQ(MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 105);
}

TEST_F(MgrChapterStarTest, ChapterCoinBonusFloorsInSinglePrecision)
{
    SaveStars({{1, 2}, {2, 2}, {3, 1}});

    struct Case {
        int chapterId;
        int coin;
        int result;
    };
    // In the large case the coin is above 2^24, where a float no longer holds every integer. The
    // bonus becomes 2516583 instead of 2516582, and 16777219 + 2516583 = 19293802. A change to
    // double or integer arithmetic would break this row.
    const Case cases[] = {
        {1, 1000, 1150}, // 500 + 1000 per ten thousand
        {1, 7, 8}, // floor(1.05)
        {1, -7, -9}, // floor(-1.05) = -2
        {1, 16777219, 19293802}, // the float product (exact: 2516582.85, floor 2516582)
        {2, 1000, 1000}, // stars without coin rewards
        {3, 1000, 1000},
        {5, 1000, 1000}, // no record
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stars.ApplyThisChapterCoinAdd(c.chapterId, c.coin), c.result) << c.chapterId << " " << c.coin;
    }
}

TEST_F(MgrChapterStarTest, WithoutTheTableRecordsKeepTheirStarsButGiveNothing)
{
    // Removed before the first lookup. Without a table the win rates 0 stars, which leaves the
    // saved 2 alone, and the missing file does not make the game quit.
    std::filesystem::remove(root / "Config/ChapterStar.json");
    SaveStars({{1, 2}});

    Run(1, 0, 0);
    EXPECT_EQ(stars.GetChapterWinStar(), 0);
    stars.OnChapterWin();
    EXPECT_EQ(stars.GetChapterStar(1), 2);
    EXPECT_EQ(stars.ApplyThisChapterCoinAdd(1, 1000), 1000);
    EXPECT_EQ(MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_AcPointMax_Add), 0);
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(MgrChapterStarTest, ChapterEndCoinTakesBothBonusesOnTheBaseCoin)
{
    // The star is worth 20 % and the magic power below 10 %. On a base of 100 this gives 100 + 10
    // + 20 = 130, while applying one bonus on top of the other would give 132.
    WriteAsset(root, "Config/ChapterStar.json", R"({"tmpls":[{"id":9,"starInfos":[
      {"conditionType":0,"rwdInfos":[{"type":2,"value":2000}]}]}]})");
    SaveStars({{9, 1}});
    MgrMagicPower& magic = *MgrMagicPower::getInstance();
    // The result is dropped on purpose: the first lookup is done here so that it cannot disturb
    // the 1000 added next.
    magic.GetMagicPower(MgrMagicPower::Tp_ChapterCoin_Add);
    magic.ChangeMagicPower(MgrMagicPower::Tp_ChapterCoin_Add, 1000);
    MgrRoot::getInstance()->dataRoot->coin = 0;
    run.chapterId = 9;
    run.lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 100, 0, 0)};
    ExtraDropMgr::ApplyGameDrop();
    // 100 + 10 % + 20 %, each of the base coin.
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->coin, 130);
}

TEST_F(MgrChapterStarTest, AnUnreadableTableLeavesEveryChapterWithoutATemplate)
{
    // Each in a fresh process: the table is read once per session.
    for (const char* text : {"not json", "[1]", R"({"tmpls":5})", R"({"tmpls":[{"id":"one"}]})"}) {
        EXPECT_TRUE(TestSupport::RunInChildProcess([&] {
            WriteAsset(root, "Config/ChapterStar.json", text);
            SaveStars({{1, 2}});
            EXPECT_EQ(stars.GetChapterStarTemplate(1), nullptr);
            EXPECT_EQ(stars.ApplyThisChapterCoinAdd(1, 1000), 1000);
            // Two lookups but one log entry: a table that failed to load is not tried again.
            EXPECT_EQ(log.Count("config Config/ChapterStar"), 1);
            EXPECT_FALSE(Engine::Application::quitRequested());
        })) << text;
    }
}

TEST_F(MgrChapterStarTest, TheCoinBonusStopsAtTheTopOfTheRange)
{
    // The two rates together already exceed a 32-bit int, and so does the bonus on 2000000000
    // coin. The result has to stop at 2147483647 and not wrap to a negative amount.
    WriteAsset(root, "Config/ChapterStar.json", R"({"tmpls":[{"id":1,"starInfos":[
      {"conditionType":0,"rwdInfos":[{"type":2,"value":2147483647}]},
      {"conditionType":0,"rwdInfos":[{"type":2,"value":2147483647}]}]}]})");
    SaveStars({{1, 2}});
    EXPECT_EQ(stars.ApplyThisChapterCoinAdd(1, 2000000000), 2147483647);
}

TEST_F(MgrChapterStarTest, AChapterListedTwiceIsABrokenTable)
{
    WriteAsset(root, "Config/ChapterStar.json", R"({"tmpls":[{"id":4,"starInfos":[]},{"id":4}]})");
    // One of the two entries remains usable, but unlike an unreadable table a duplicate asks the
    // game to quit.
    EXPECT_NE(stars.GetChapterStarTemplate(4), nullptr);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "config Config/ChapterStar lists chapter 4 twice"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

} // namespace

namespace {

// Uses the plain engine fixture, so that the demo assets are read without any table written by a
// test.
class DemoChapterStarTest : public TestSupport::EngineTest {};

TEST_F(DemoChapterStarTest, DemoChaptersHaveThreeStarsEach)
{
    UseAssets(TestSupport::DemoAssetsPath());
    for (int chapterId : {1, 2}) {
        const MgrChapterStar::ChapterStarTemplate* tmpl = MgrChapterStar::getInstance()->GetChapterStarTemplate(chapterId);
        ASSERT_NE(tmpl, nullptr) << chapterId;
        ASSERT_TRUE(tmpl->starInfos.has_value());
        EXPECT_EQ(tmpl->starInfos->size(), 3u);
    }
    // The tutorial chapter has no stars in the demo either, and looking it up gives null without
    // counting as an error.
    EXPECT_EQ(MgrChapterStar::getInstance()->GetChapterStarTemplate(10000), nullptr);
    EXPECT_FALSE(Engine::Application::quitRequested());
}

} // namespace
