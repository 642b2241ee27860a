/*
 * Calls MgrLog's logging methods and reads back what the local analytics service wrote to its log
 * file. An event is built from the method's arguments, the current run in GameLogicGlobal, the
 * account in MgrRoot and the chapter progress, followed by common parameters such as a running
 * count per event name. Those counts are part of MgrLog's own saved record. Tests that need
 * earlier progress therefore store their records before the first call that makes a manager load
 * them.
 */
#include "account/MgrData.h"
#include "account/MgrLog.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "hero/roster/PlayerInfo.h"
#include "support/AssetFiles.h"
#include "engine/Application.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/SdkService.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"
#include "progression/MgrChapter.h"

#include <fstream>
#include <string>
#include <vector>

using namespace Game;
using Engine::Json;

namespace {

class MgrLogTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        UseAssets(root);
        QV::QvMain::Get<QV::SdkService>().SetUserId("player-1");
    }

    // What reached the analytics service, in order.
    static std::vector<Json> Events(std::string_view name)
    {
        // Rereads the whole file on each call, so the result covers the test so far and not just
        // the latest call. When no file exists the loop does not run and the list is empty, which
        // the checks for unreported events rely on.
        std::vector<Json> found;
        std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
        for (std::string line; std::getline(in, line);) {
            Json e = Engine::ParseJson(line);
            if (e.value("event", "") == name) {
                found.push_back(std::move(e["parameters"]));
            }
        }
        return found;
    }
    // Lists the keys in the order the event holds them, so tests can compare the order as well as
    // the set.
    static std::vector<std::string> Keys(const Json& params)
    {
        std::vector<std::string> keys;
        for (const auto& item : params.items()) {
            keys.push_back(item.key());
        }
        return keys;
    }
    // Goes to the stored record rather than the manager, so frames have to run after logging
    // before the new counts can be found here.
    static std::optional<MgrData::SaveDataImpl<MgrLog::DataLog>> Saved()
    {
        return MgrData::LoadData<MgrData::SaveDataImpl<MgrLog::DataLog>>(MgrLog::DataSaveTag);
    }

    std::filesystem::path root;
    // Bound while the fixture is constructed, before SetUp. Tests change the run through it, and
    // MgrLog sees the values of the moment an event is logged.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(MgrLogTest, EventsCarryTheirParametersThenTheCommonOnesInOrder)
{
    MgrLog::LogDiamondConsume("AcPoint");
    MgrLog::LogDiamondConsume("Hero_Unlock");
    MgrLog::LogEquipUpgrade(101, 2, 7);

    const auto consume = Events("DiamondConsume");
    ASSERT_EQ(consume.size(), 2u);
    const std::vector<std::string> keys{"ParamA", "ParamGameDay", "ParamLogCount", "ParamMaxChapterId", "ParamMaxStageId"};
    EXPECT_EQ(Keys(consume[0]), keys);
    EXPECT_EQ(consume[0]["ParamA"], "AcPoint");
    // The count is the number of earlier events of the same name, so the first one carries 0.
    // EquipUpgrade below starts at 0 again because it has its own counter.
    EXPECT_EQ(consume[0]["ParamLogCount"], 0);
    EXPECT_EQ(consume[1]["ParamLogCount"], 1);
    // Chapter 1 is open from the start, with no stage done.
    EXPECT_EQ(consume[0]["ParamMaxChapterId"], 1);
    EXPECT_EQ(consume[0]["ParamMaxStageId"], 0);

    const auto upgrade = Events("EquipUpgrade");
    ASSERT_EQ(upgrade.size(), 1u);
    EXPECT_EQ(upgrade[0]["ParamA"], 101);
    EXPECT_EQ(upgrade[0]["ParamB"], 2);
    EXPECT_EQ(upgrade[0]["ParamC"], 7);
    EXPECT_EQ(upgrade[0]["ParamLogCount"], 0);

    Frames(2);
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(saved->saveObj.counts.has_value());
    ASSERT_EQ(saved->saveObj.counts->size(), 2u);
    EXPECT_EQ((*saved->saveObj.counts)[0].countKey, "DiamondConsume");
    // Two events went out with the counts 0 and 1, so the record holds 2, the number the next one
    // will carry.
    EXPECT_EQ((*saved->saveObj.counts)[0].countValue, 2);
    EXPECT_EQ((*saved->saveObj.counts)[1].countKey, "EquipUpgrade");
}

TEST_F(MgrLogTest, CountsGoOnFromTheSavedRecord)
{
    MgrLog::DataLog saved;
    saved.firstDeath = 1;
    saved.counts = std::vector<MgrLog::DataLog::LogCount>{{"DiamondConsume", 6}};
    // Has to be stored before the first log call, which loads the record; later on the manager
    // would already hold its own counts.
    TestSupport::SaveRecord(MgrLog::DataSaveTag, saved);

    MgrLog::LogDiamondConsume("EquipShopRefresh");
    MgrLog::LogDeathChapterStage(2, 3, "Room_A", "");
    // The record says 6 events went out before, so the next carries 6 and the numbering does not
    // restart with a new session.
    EXPECT_EQ(Events("DiamondConsume").at(0)["ParamLogCount"], 6);
    // The first death was reported in an earlier session.
    EXPECT_TRUE(Events("FirstDeath_ChapterStage").empty());
    EXPECT_EQ(Events("Death_ChapterStage").size(), 1u);
}

// The first value of a repeated key stays in use, so the lookup gives 1 and not 2, but the record
// is reported as broken and a quit is requested.
TEST_F(MgrLogTest, ARepeatedCountKeyIsABrokenRecord)
{
    MgrLog::DataLog saved;
    saved.counts = std::vector<MgrLog::DataLog::LogCount>{{"Payment", 1}, {"Payment", 2}};
    TestSupport::SaveRecord(MgrLog::DataSaveTag, saved);

    EXPECT_EQ(MgrLog::getInstance()->GetLogCount("Payment"), 1);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "MgrLog initdata failed"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(MgrLogTest, RunEndReportsTheRunWithItsTimeBucket)
{
    run.chapterId = 4;
    run.missionCount = 3;
    run.reviveMissionCount = 1;
    run.DoLogCount(GameLogicGlobal::Tp_Reopen);
    run.DoLogCount(GameLogicGlobal::Tp_AdvGBL);
    run.DoLogCount(GameLogicGlobal::Tp_AdvGBL);
    // The pairs sit on both sides of bucket borders: 299 and 300 seconds part bucket 0 from 1, 659
    // and 660 part 2 from 3, and 1799 and 1800 part 17 from 18. At 9000 seconds the bucket is
    // still 18.
    const std::pair<int, int> buckets[] = {{0, 0}, {299, 0}, {300, 1}, {659, 2}, {660, 3}, {1799, 17}, {1800, 18}, {9000, 18}};
    for (const auto& [seconds, bucket] : buckets) {
        run.gameTimeCount = seconds;
        MgrLog::LogChapterStageGameEnd(1);
        EXPECT_EQ(Events("ChapterStage_GameEnd").back()["ParamB"], bucket) << seconds;
    }
    const Json last = Events("ChapterStage_GameEnd").back();
    // The common parameters come after ParamK. Were the keys sorted by name, ParamGameDay would
    // stand before ParamH, so this also shows that events keep the order in which parameters were
    // added.
    const std::vector<std::string> keys{"ParamA", "ParamB", "ParamC", "ParamD", "ParamE", "ParamF", "ParamG", "ParamH",
        "ParamI", "ParamJ", "ParamK", "ParamGameDay", "ParamLogCount", "ParamMaxChapterId", "ParamMaxStageId"};
    EXPECT_EQ(Keys(last), keys);
    EXPECT_EQ(last["ParamA"], 4);
    EXPECT_EQ(last["ParamC"], 1);
    EXPECT_EQ(last["ParamD"], 1);
    EXPECT_EQ(last["ParamE"], 3);
    EXPECT_EQ(last["ParamF"], 1);
    EXPECT_EQ(last["ParamG"], 0);
    EXPECT_EQ(last["ParamK"], 2);
    // The loop logged eight runs, numbered 0 to 7.
    EXPECT_EQ(last["ParamLogCount"], 7);
    // Lost runs are counted per chapter but are no conquest.
    EXPECT_EQ(MgrLog::getInstance()->GetLogCount("ChapterConquest_BattleCount_4"), 8);
    EXPECT_TRUE(Events("Chapter_Conquest").empty());
}

TEST_F(MgrLogTest, DeathsHurtsAndSkippedWaves)
{
    run.chapterId = 2;
    MgrLog::LogDeathChapterStage(2, 3, "Room_A", "");
    MgrLog::LogDeathChapterStage(2, 4, "Room_B", "Boss_1");
    // Two deaths give one first-death event, taken from the earlier one in Room_A, while both
    // appear as ordinary deaths.
    const auto first = Events("FirstDeath_ChapterStage");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["ParamC"], "Room_A");
    EXPECT_EQ(first[0]["ParamD"], "null");
    const auto deaths = Events("Death_ChapterStage");
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[1]["ParamB"], 4);
    EXPECT_EQ(deaths[1]["ParamD"], "Boss_1");
    EXPECT_EQ(deaths[1]["ParamLogCount"], 1);
    // This flag is saved with the counts, which is how a later session knows that the first death
    // was reported.
    EXPECT_EQ(MgrLog::getInstance()->data().firstDeath, 1);

    MgrLog::LogChapterRoomHurt("Room_A", "", 5);
    MgrLog::LogMonsterWaveSkipTime("Room_B", "Wave_M", 3, 1200);
    const Json hurt = Events("ChapterRoom_Hurt").at(0);
    // The call passes no chapter; 2 comes from the current run.
    EXPECT_EQ(hurt["ParamA"], 2);
    EXPECT_EQ(hurt["ParamC"], "");
    EXPECT_EQ(hurt["ParamD"], 5);
    EXPECT_EQ(hurt["ParamE"], "Room_A-");
    const Json wave = Events("MonsterWave_SkipTime").at(0);
    EXPECT_EQ(Keys(wave).at(4), "ParamE");
    EXPECT_EQ(wave["ParamE"], 1200);
}

// A start is reported under the general name for all three calls. The tutorial, chapter 10000, and
// chapter 3 also get an event named after chapter and stage, while chapter 4 does not.
TEST_F(MgrLogTest, StageEventsOfTheTutorialAndTheFirstChapters)
{
    MgrLog::LogChapterRoomStart(10000, 1);
    MgrLog::LogChapterRoomStart(3, 2);
    MgrLog::LogChapterRoomStart(4, 1);
    EXPECT_EQ(Events("ChapterStage_Start").size(), 3u);
    EXPECT_EQ(Events("ChapterStage_Start_10000_1").size(), 1u);
    const auto perStage = Events("ChapterStage_Start_3_2");
    ASSERT_EQ(perStage.size(), 1u);
    // Per-stage events go without the common parameters.
    EXPECT_EQ(Keys(perStage[0]), (std::vector<std::string>{"ParamA", "ParamB"}));
    EXPECT_TRUE(Events("ChapterStage_Start_4_1").empty());

    MgrLog::LogChapterRoomComplete(10000, 1, 3);
    // The tutorial has its own room event carrying the third argument. It needs no progress record
    // and, as the last check shows, leaves no general ChapterStage_Complete event.
    EXPECT_EQ(Events("GuideChapter_Room").at(0)["ParamA"], 3);
    EXPECT_EQ(Events("ChapterStage_Complete_10000_1").size(), 1u);
    // A chapter without progress record reports nothing.
    MgrLog::LogChapterRoomComplete(2, 1, 1);
    EXPECT_TRUE(Events("ChapterStage_Complete").empty());
}

TEST_F(MgrLogTest, TheBestChapterAndStageComeFromChapterProgress)
{
    // Chapters 1 and 2 open, 2 with one stage done; 4 is open out of order and is not reached.
    MgrChapter::ChapterDataSave progress;
    // The empty entry takes the place of chapter 3 and breaks the row. The best chapter is the
    // last one reached without a gap, so it is 2, with the one stage done there.
    progress.chapters = std::vector<MgrChapter::ChapterData>{{1, 3, 3, 0}, {2, 1, 2, 0}, {}, {4, 2, 2, 0}};
    TestSupport::SaveRecord(MgrChapter::DataSaveTag, progress);

    MgrLog::LogAcPointConsume();
    const Json consume = Events("AcPointConsume").at(0);
    EXPECT_EQ(consume["ParamMaxChapterId"], 2);
    EXPECT_EQ(consume["ParamMaxStageId"], 1);

    // Stage 2 of chapter 4 again: nothing; beyond the best: reported, without the per-stage event.
    MgrLog::LogChapterRoomComplete(4, 2, 1);
    EXPECT_TRUE(Events("ChapterStage_Complete").empty());
    MgrLog::LogChapterRoomComplete(4, 3, 1);
    EXPECT_EQ(Events("ChapterStage_Complete").size(), 1u);
    EXPECT_TRUE(Events("ChapterStage_Complete_4_3").empty());
    // Chapter 2 has one stage done, so stage 2 is new progress. It is also among the chapters with
    // per-stage events, unlike chapter 4 above.
    MgrLog::LogChapterRoomComplete(2, 2, 5);
    EXPECT_EQ(Events("ChapterStage_Complete").back()["ParamB"], 2);
    EXPECT_EQ(Events("ChapterStage_Complete_2_2").size(), 1u);
}

// The argument 2 marks a won run. With one stage of chapter 2 done, a mission count of 1 brings
// nothing new, while 2 goes beyond it and makes the conquest.
TEST_F(MgrLogTest, OnlyAWonRunWithNewProgressIsAConquest)
{
    MgrChapter::ChapterDataSave progress;
    progress.chapters = std::vector<MgrChapter::ChapterData>{{1, 3, 3, 0}, {2, 1, 2, 0}};
    TestSupport::SaveRecord(MgrChapter::DataSaveTag, progress);

    run.chapterId = 2;
    run.missionCount = 1;
    MgrLog::LogChapterStageGameEnd(2); // no further than the best
    EXPECT_TRUE(Events("Chapter_Conquest").empty());
    run.missionCount = 2;
    MgrLog::LogChapterStageGameEnd(2);
    const auto conquest = Events("Chapter_Conquest");
    ASSERT_EQ(conquest.size(), 1u);
    EXPECT_EQ(Keys(conquest[0]), (std::vector<std::string>{"ParamA", "ParamB", "ParamC", "ParamD", "ParamE",
                                     "ParamGameDay", "ParamLogCount", "ParamMaxChapterId", "ParamMaxStageId"}));
    EXPECT_EQ(conquest[0]["ParamA"], 2);
    EXPECT_EQ(conquest[0]["ParamB"], 2); // the second battle of chapter 2
    // The end of a run is reported whether or not it counts as a conquest.
    EXPECT_EQ(Events("ChapterStage_GameEnd").size(), 2u);
}

TEST_F(MgrLogTest, AConquestComparesTheSquadsAverageWithTheChaptersRow)
{
    MgrChapter::ChapterDataSave progress;
    // No stage of chapter 1 is done yet, so the win below counts as new progress.
    progress.chapters = std::vector<MgrChapter::ChapterData>{{1, 0, 3, 0}};
    TestSupport::SaveRecord(MgrChapter::DataSaveTag, progress);
    MgrPlayer::DataPlayer roster;
    roster.players = {PlayerData{1, 0, 0, 3, std::nullopt}, PlayerData{2, 0, 0, 2, std::nullopt}};
    // Zeros are empty slots. The average is taken over the two heroes present, not over five
    // places.
    roster.selectHeroIds = std::vector<int32_t>{1, 2, 0, 0, 0};
    TestSupport::SaveRecord(MgrPlayer::DataSaveTag, roster);
    MgrRoot::getInstance()->dataRoot->level = 4;

    // The averages of both heroes with every development: attack just reaches its row, health
    // falls one short; an earlier row of the same chapter is overruled by the last.
    MgrPlayer& players = *MgrPlayer::getInstance();
    const auto a = PlayerInfo::Create(*players.GetPlayerData(1), false);
    const auto b = PlayerInfo::Create(*players.GetPlayerData(2), false);
    // Integer division, so the fraction is dropped as in the figures compared: values of 101 and
    // 104 would average 102.
    const int attack = (a->attack + b->attack) / 2;
    const int maxHp = (a->maxHp + b->maxHp) / 2;
    // Written after the averages are known and before the conquest that reads it. The chapter 2
    // row asks for an attack of 99999, so picking the wrong chapter would turn ParamD to 0.
    TestSupport::WriteAsset(root, "Config/ChapterConquest.json",
        "{\"tmpls\":[{\"chapterId\":1,\"attack\":0,\"maxHp\":0},{\"chapterId\":1,\"attack\":" + std::to_string(attack) +
            ",\"maxHp\":" + std::to_string(maxHp + 1) + "},{\"chapterId\":2,\"attack\":99999,\"maxHp\":0}]}");

    run.chapterId = 1;
    run.missionCount = 2;
    MgrLog::LogChapterStageGameEnd(2);
    const Json conquest = Events("Chapter_Conquest").at(0);
    EXPECT_EQ(conquest["ParamB"], 1);
    // The account level set above.
    EXPECT_EQ(conquest["ParamC"], 4);
    // An average equal to the row's value is enough and gives 1; the health row is one point
    // higher than the average and gives 0.
    EXPECT_EQ(conquest["ParamD"], 1);
    EXPECT_EQ(conquest["ParamE"], 0);
}

// Days are calendar days, not spans of 24 hours: an account one second old is already on day 1 if
// midnight lies in between.
TEST_F(MgrLogTest, GameDaysCountLocalMidnightsSinceTheAccountWasCreated)
{
    struct Case {
        int offset; // the device's UTC offset
        int32_t age; // seconds since the account was created
        int days;
    };
    // Now is 2026-01-01 00:00 UTC.
    const Case cases[] = {
        {0, 0, 0}, // created this very second
        {0, 1, 1}, // a second before midnight
        {0, 2 * 86400 + 82800, 3}, // 29 Dec 01:00
        {-7 * 3600, 20 * 3600, 1}, // local 30 Dec 21:00 to 31 Dec 17:00
        {-7 * 3600, 16 * 3600, 0}, // local 31 Dec 01:00
    };
    DataRoot& account = *MgrRoot::getInstance()->dataRoot;
    for (const Case& c : cases) {
        clock->SetOffset(c.offset);
        // The creation time is set back from the test clock's present, so the same running account
        // serves each case.
        account.createTime = static_cast<int32_t>(clock->UnixSeconds()) - c.age;
        MgrLog::LogSkillSelect("Skills/Any");
        EXPECT_EQ(Events("SkillSelect").back()["ParamGameDay"], c.days) << c.offset << " " << c.age;
    }
}

// 5001 coins fall in bucket 2 and 500 diamonds in bucket 1. The second call logs nothing, even
// though the coins have changed to 0 by then.
TEST_F(MgrLogTest, LoginCurrenciesAreBucketedOncePerRuntime)
{
    DataRoot& account = *MgrRoot::getInstance()->dataRoot;
    account.coin = 5001;
    account.diamond = 500;
    MgrLog::LogLoginCurrency();
    account.coin = 0;
    MgrLog::LogLoginCurrency();
    const auto coin = Events("LoginCurrencyCoin");
    ASSERT_EQ(coin.size(), 1u);
    EXPECT_EQ(coin[0]["ParamA"], 2);
    EXPECT_EQ(Events("LoginCurrencyDiamond").at(0)["ParamA"], 1);

    // The next launch logs its own login.
    const Engine::Runtime::Settings settings = Engine::Runtime::settings();
    Engine::Runtime::Shutdown();
    Engine::Runtime::Initialize(settings);
    UseAssets(root);
    QV::QvMain::Get<QV::SdkService>().SetUserId("player-1");
    MgrLog::LogLoginCurrency();
    // The log file outlives the restart, so the total of 2 is one login from each runtime.
    EXPECT_EQ(Events("LoginCurrencyCoin").size(), 2u);
}

// The achievements are numbered from 1 and stop at 5, while the stored entry count goes on to 6.
TEST_F(MgrLogTest, TheFirstFiveChapterEntriesAreAchievements)
{
    for (int i = 0; i < 6; ++i) {
        MgrLog::LogEnterChapter();
    }
    const auto achievements = Events("UnlockedAchievement");
    ASSERT_EQ(achievements.size(), 5u);
    EXPECT_EQ(achievements[0]["Description"], "EnterChapter_1");
    EXPECT_EQ(achievements[4]["Description"], "EnterChapter_5");
    EXPECT_EQ(MgrLog::getInstance()->data().enterChapterCount, 6);
}

} // namespace
