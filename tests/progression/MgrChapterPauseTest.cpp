/*
 * Takes a run in the middle of a chapter through its pause snapshot and back. SaveChapterPauseData
 * gathers state from the run, room, mission and squad singletons into one main record and two
 * small ones; LoadChapterPauseData returns the main record only if it can be resumed, and
 * ApplyChapterPauseData writes it back over whatever the singletons hold. The usual path is to
 * stand in a known room, save, scramble the live state, then load and apply. Other tests write or
 * build records by hand to reach bad values. The main record decides whether a run can resume,
 * while the small ones may be absent.
 */
#include "account/MgrDailyAdv.h"
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "battle/mission/MissionManager.h"
#include "battle/room/RoomParam.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/config/ResLoader.h"
#include "skill/skill/Skill.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "progression/MgrChapter.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Game;
using PauseData = MgrChapter::ChapterPauseData;

namespace {

class MgrChapterPauseTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "chapter");
    }

    static std::shared_ptr<RoomParam> Room(int seqId)
    {
        auto room = std::make_shared<RoomParam>();
        room->roomSeqId = seqId;
        return room;
    }
    // The event count of 8 is there to be lost: the saved record must show 0, as the count belongs
    // to the rooms still ahead and is not part of the snapshot.
    static ForceStageDrop Forced(int stage, int with, int force, int times)
    {
        ForceStageDrop record;
        record.stageId = stage;
        record.withDropId = with;
        record.forceDropId = force;
        record.forceDropTimes = times;
        record.withDropAmount = 8;
        return record;
    }

    // The run at the entry of room 3 of stage 2 of chapter 1.
    void StandInRoom3OfStage2()
    {
        run.chapterId = 1;
        run.missionCount = 2;
        run.roomCount = 3;
        run.missionConfigIndex = 1;
        run.bestMissionComplete = 1;
        run.missionRandSeed = 4242;
        run.rand->SetRandSeed(99);
        auto room1 = Room(1);
        room1->SetParam(1, 1, 5);
        room1->SetStrParam(1, "door", 1);
        room1->outDoorOpen = true;
        auto room2 = Room(2);
        room2->SetParam(2, 2, 7);
        // Each replacement sets the former active room aside. After the three calls rooms 1 and 2
        // are the inactive ones and room 3 is active.
        global.ReplaceActiveRoomParams(room1);
        global.ReplaceActiveRoomParams(room2);
        global.ReplaceActiveRoomParams(Room(3));
        // Key 3 goes in before key 1 on purpose: the order of insertion, not of the keys, must
        // survive saving and restoring.
        Mission::MissionManager::getInstance()->SetMissionParam(3, 1);
        Mission::MissionManager::getInstance()->SetMissionParam(1, 2);
        run.lootDrops = {ExtraDropInstance::Create(1, 10, 0, 0)};
        run.dropLimits.Set("Drops/Heart", 1);
        // Stage 2 stays empty between two filled stages, so the flattened list has a gap that
        // restoring must open again.
        run.forceStageDrops.resize(3);
        run.forceStageDrops[0].Set(5, {Forced(1, 5, 9, 1)});
        run.forceStageDrops[2].Set(6, {Forced(3, 6, 9, 2), Forced(3, 6, 10, 1)});
        run.seedSelled.Set("2_1_55", 77u);
        run.diamondUsed = 3;
        run.heroDeadCount = 1;
        run.reviveCount = 1;
        run.gameTimeCount = 120;
        run.logicLogCount = {1};
        // Heroes 2 and 4 of four hero ids, hurt; neither is in the roster.
        PlayerManager* squad = PlayerManager::getInstance();
        squad->GatherEmptyPlayers();
        for (const auto& [heroId, hp] : {std::pair{2, 77}, std::pair{4, 55}}) {
            std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(MgrPlayer::CreatePlayerData(heroId), false);
            // Health below the full value shows whether the stored number comes back or a fresh
            // hero's.
            info->hp = hp;
            squad->AddPlayer(info);
        }
        squad->AddSkill(ResLoader::LoadSkill("Skills/Plain@2"));
    }

    // Another run that the snapshot must replace entirely.
    void Scramble()
    {
        run.chapterId = 2;
        run.missionCount = 5;
        run.roomCount = 9;
        run.rand->SetRandSeed(1);
        run.lootDrops.clear();
        run.dropLimits.Clear();
        run.dropLimits.Set("Other", 4);
        run.forceStageDrops.clear();
        run.seedSelled.Clear();
        run.diamondUsed = 0;
        run.heroDeadCount = 7;
        run.logicLogCount.clear();
        global.ReplaceActiveRoomParams(nullptr);
        // Comes after the active room is replaced, so that a room set aside by that call is
        // cleared as well.
        global.ClearDeactiveRoomParams();
        Mission::MissionManager::getInstance()->Clear();
        Mission::MissionManager::getInstance()->SetMissionParam(9, 9);
        // The squad singleton is destroyed, so a pointer or reference to it from before this call
        // must not be used again. The members run and global stay valid, as their singletons are
        // kept.
        PlayerManager::destroyInstance();
    }

    // Bound when the fixture is constructed, which is before SetUp runs.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    GameGlobalParam& global = *GameGlobalParam::getInstance();
};

TEST_F(MgrChapterPauseTest, TheSnapshotOfRoom3OfStage2IsWrittenInTheRecordShape)
{
    StandInRoom3OfStage2();
    MgrChapter::SaveChapterPauseData();
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 1,2,3"));

    const std::optional<Engine::Json> json = MgrData::LoadData<Engine::Json>(MgrChapter::ChapterPauseTag);
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> keys;
    for (const auto& item : json->items()) {
        keys.push_back(item.key());
    }
    // The keys are compared in the order they are written, so moving a field in the record fails
    // here even if the values are right.
    EXPECT_EQ(keys, (std::vector<std::string>{"chapterId", "randSeed", "missionCompleteAmount", "missionTemplateAmount",
                        "missionConfigIndex", "bestMissionCompleteAmount", "missionRandSeed", "roomCompleteAmount",
                        "roomAppears", "roomPrefabAppears", "stageBits", "roomDatas", "missionParams", "playerIdList",
                        "skillPathList", "lootDrops", "dropLimits", "forceStageDrops", "gameTimeCount",
                        "logicLogCount", "missionStageBits"}));
    // The record keeps what is completed, while the run counts what it stands in: stage 2 is
    // stored as 1 and room 3 as 2. The 3 in between is the chapter's number of stages.
    EXPECT_EQ((*json)["missionCompleteAmount"], 1);
    EXPECT_EQ((*json)["missionTemplateAmount"], 3);
    EXPECT_EQ((*json)["roomCompleteAmount"], 2);
    EXPECT_EQ((*json)["randSeed"], 99u);
    EXPECT_EQ((*json)["roomAppears"], Engine::Json::array());
    // No room number is written. The place in the list gives it, the first entry being room 1, and
    // the active room comes last, even with nothing set in it.
    EXPECT_EQ((*json)["roomDatas"].dump(),
        R"([{"roomParams":[{"key":1,"value":5}],"roomStrParams":[{"key":"door","value":1}],"outDoorOpen":true},)"
        R"({"roomParams":[{"key":2,"value":7}],"roomStrParams":[],"outDoorOpen":false},)"
        R"({"roomParams":[],"roomStrParams":[],"outDoorOpen":false}])");
    EXPECT_EQ((*json)["missionParams"].dump(), R"([{"key":3,"value":1},{"key":1,"value":2}])");
    EXPECT_EQ((*json)["playerIdList"].dump(), "[2,4]");
    EXPECT_EQ((*json)["skillPathList"].dump(), R"(["Skills/Plain@2"])");
    // Flattened stage by stage; the event count is not kept.
    EXPECT_EQ((*json)["forceStageDrops"].dump(),
        R"([{"stageId":1,"withDropId":5,"forceDropId":9,"forceDropTimes":1,"withDropAmount":0},)"
        R"({"stageId":3,"withDropId":6,"forceDropId":9,"forceDropTimes":2,"withDropAmount":0},)"
        R"({"stageId":3,"withDropId":6,"forceDropId":10,"forceDropTimes":1,"withDropAmount":0}])");

    const auto tiny = MgrData::LoadData<Engine::Json>(MgrChapter::ChapterPauseTinyTag);
    ASSERT_TRUE(tiny.has_value());
    // Health is listed by hero id less one, with 0 for heroes outside the squad: heroes 2 and 4 of
    // four give 0, 77, 0, 55.
    EXPECT_EQ(tiny->dump(), R"({"heroDeadCount":1,"reviveCount":1,"reviveMissionCount":0,"playerHps":[0,77,0,55]})");
    const auto seeds = MgrData::LoadData<Engine::Json>(MgrChapter::ChapterPauseSeedSelledTag);
    ASSERT_TRUE(seeds.has_value());
    EXPECT_EQ(seeds->dump(), R"({"seedSelled":[{"key":"2_1_55","seed":77}],"diamondUsed":3})");
}

TEST_F(MgrChapterPauseTest, ApplyingTheSnapshotRestoresTheRunAtItsRoom)
{
    StandInRoom3OfStage2();
    MgrChapter::SaveChapterPauseData();
    Scramble();

    const std::optional<PauseData> data = MgrChapter::LoadChapterPauseData();
    // Stops the test here when the load was refused, as the next step dereferences the result.
    ASSERT_TRUE(data.has_value());
    MgrChapter::ApplyChapterPauseData(*data);

    EXPECT_EQ(run.chapterId, 1);
    // The completed amounts are turned back into positions: 1 + 1 is stage 2 and 2 + 1 is room 3.
    EXPECT_EQ(run.missionCount, 2);
    EXPECT_EQ(run.roomCount, 3);
    EXPECT_EQ(run.rand->randSeed(), 99u);
    EXPECT_EQ(run.missionRandSeed, 4242u);
    EXPECT_EQ(run.missionConfigIndex, 1);
    EXPECT_EQ(run.bestMissionComplete, 1);
    ASSERT_NE(global.GetDeactiveRoomParams(1), nullptr);
    EXPECT_EQ(global.GetDeactiveRoomParams(1)->GetParam(1, 1), 5);
    EXPECT_EQ(global.GetDeactiveRoomParams(1)->GetStrParam(1, "door"), 1);
    EXPECT_TRUE(global.GetDeactiveRoomParams(1)->outDoorOpen);
    EXPECT_EQ(global.GetDeactiveRoomParams(2)->GetParam(2, 2), 7);
    ASSERT_NE(global.roomParams, nullptr);
    // The last entry of the room list becomes the active room again and gets its number back from
    // its place. It must not turn up among the inactive rooms as well.
    EXPECT_EQ(global.roomParams->roomSeqId, 3);
    EXPECT_TRUE(global.roomParams->paramMap().empty());
    EXPECT_EQ(global.GetDeactiveRoomParams(3), nullptr);

    const auto& mission = Mission::MissionManager::getInstance()->missionParamMap();
    // Two entries mean that the planted parameter 9 is gone, and key 3 in front means that the
    // order held.
    ASSERT_EQ(mission.size(), 2u);
    EXPECT_EQ(mission.begin()->first, 3);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(9), 0);

    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(1, 10, 0, 0)}));
    EXPECT_EQ(run.dropLimits.size(), 1u);
    EXPECT_EQ(*run.dropLimits.Find("Drops/Heart"), 1);
    ASSERT_EQ(run.forceStageDrops.size(), 3u);
    // Stage 2 had no record in the flat list, yet it needs its empty entry for stage 3 to land at
    // index 2.
    EXPECT_TRUE(run.forceStageDrops[1].empty());
    const auto* stage3 = run.forceStageDrops[2].Find(6);
    ASSERT_NE(stage3, nullptr);
    ASSERT_EQ(stage3->size(), 2u);
    EXPECT_EQ((*stage3)[0].forceDropId, 9);
    EXPECT_EQ((*stage3)[1].forceDropId, 10);
    EXPECT_EQ(*run.seedSelled.Find("2_1_55"), 77u);
    EXPECT_EQ(run.diamondUsed, 3);
    EXPECT_EQ(run.heroDeadCount, 1);
    EXPECT_EQ(run.reviveCount, 1);
    EXPECT_EQ(run.gameTimeCount, 120);
    EXPECT_EQ(run.logicLogCount, (std::vector<int>{1}));

    // The squad comes back from default records with the stored health.
    const PlayerManager::Players& players = PlayerManager::getInstance()->GetPlayers();
    // The squad has one slot per hero id, so heroes 2 and 4 return to indexes 1 and 3 and the
    // other slots stay null.
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0], nullptr);
    ASSERT_NE(players[1], nullptr);
    EXPECT_EQ(players[1]->hp, 77);
    ASSERT_NE(players[3], nullptr);
    EXPECT_EQ(players[3]->hp, 55);
    ASSERT_EQ(PlayerManager::getInstance()->skills().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->skills()[0]->skillPath, "Skills/Plain@2");
}

TEST_F(MgrChapterPauseTest, MissingSmallFilesRestartTheirCounts)
{
    StandInRoom3OfStage2();
    MgrChapter::SaveChapterPauseData();
    MgrData::DelData(MgrChapter::ChapterPauseTinyTag);
    MgrData::DelData(MgrChapter::ChapterPauseSeedSelledTag);
    Scramble();
    // The main record is still on disk, so the load gives a value although both small ones were
    // deleted.
    MgrChapter::ApplyChapterPauseData(*MgrChapter::LoadChapterPauseData());
    // Without health the heroes start at full health.
    const auto& players = PlayerManager::getInstance()->GetPlayers();
    ASSERT_NE(players[1], nullptr);
    EXPECT_EQ(players[1]->hp, players[1]->GetMaxHp());
    // Scramble left 7 here, so the 0 has to come from applying the snapshot without its small
    // record.
    EXPECT_EQ(run.heroDeadCount, 0);
    EXPECT_EQ(run.reviveCount, 0);
    EXPECT_EQ(run.diamondUsed, 0);
    EXPECT_TRUE(run.seedSelled.empty());

    // Clearing removes the three records together, so no count of an ended run can reach the next
    // one.
    MgrChapter::ClearChapterPauseData();
    for (const char* tag : {MgrChapter::ChapterPauseTag, MgrChapter::ChapterPauseTinyTag, MgrChapter::ChapterPauseSeedSelledTag}) {
        EXPECT_FALSE(MgrData::IsDataExist(tag)) << tag;
    }
    EXPECT_FALSE(MgrChapter::LoadChapterPauseData().has_value());
}

TEST_F(MgrChapterPauseTest, TheSmallFileIsNotWrittenAgainOnceTheRunsSnapshotIsGone)
{
    StandInRoom3OfStage2();
    MgrChapter::SaveChapterPauseData();
    MgrChapter::ClearChapterPauseData();
    // The squad's health check and a hero's fall still call it while the result shows.
    MgrChapter::SaveChapterPauseTinyData();
    // Two frames give a write that was merely put off the time to show up.
    Frames(2);
    EXPECT_FALSE(MgrData::IsDataExist(MgrChapter::ChapterPauseTinyTag));

    // The next run's first snapshot brings it back.
    MgrChapter::SaveChapterPauseData();
    MgrChapter::SaveChapterPauseTinyData();
    EXPECT_TRUE(MgrData::IsDataExist(MgrChapter::ChapterPauseTinyTag));
}

TEST_F(MgrChapterPauseTest, ASnapshotThatCannotBeResumedIsNotOffered)
{
    const struct {
        int chapterId;
        int stages;
        int completed;
        int rooms;
    } cases[] = {
        {7, 3, 0, 0},   // no such chapter
        {1, 4, 0, 0},   // the chapter's stage list changed
        {1, 3, 3, 0},   // every stage already completed
        {1, 3, -1, 0},  // before the first stage
        {1, 3, 1, -1},  // before the first room
    };
    // The records go straight to storage, because saving the live run could not produce these
    // values. Each row breaks a single field, so a refusal has one possible cause.
    for (const auto& c : cases) {
        PauseData data;
        data.chapterId = c.chapterId;
        data.missionTemplateAmount = c.stages;
        data.missionCompleteAmount = c.completed;
        data.roomCompleteAmount = c.rooms;
        MgrData::SaveData(data, MgrChapter::ChapterPauseTag);
        EXPECT_FALSE(MgrChapter::LoadChapterPauseData().has_value()) << c.chapterId << " " << c.completed;
        // Refused, yet left on disk.
        EXPECT_TRUE(MgrData::IsDataExist(MgrChapter::ChapterPauseTag));
    }
}

TEST_F(MgrChapterPauseTest, ASnapshotAtOrPastItsStagesLastRoomIsNotResumable)
{
    const auto root = saveDir() / "assets";
    // Works on a copy below the save directory, as two stage files are replaced next and the
    // shared fixtures must stay as they are.
    std::filesystem::copy(TestSupport::FixturesPath() / "chapter", root, std::filesystem::copy_options::recursive);
    // Stage 2 has 3 rooms; stage 3 offers alternatives of 2 and 4 rooms.
    TestSupport::WriteAsset(root, "Stages/S2.json", R"({"roomList":[{},{},{}],"customConfigs":[]})");
    TestSupport::WriteAsset(root, "Stages/S3.json",
        R"({"rand":[{"roomList":[{},{}],"customConfigs":[]},{"roomList":[{},{},{},{}],"customConfigs":[]}]})");
    // Selected after both files are written, so the stages are read with their new room lists.
    UseAssets(root);
    const struct {
        int completed;
        int configIndex;
        int rooms;
        bool resumable;
    } cases[] = {
        {1, 0, 2, true},   // in the last room
        {1, 0, 3, false},  // past the last room
        {1, 0, 50, false},
        {2, 1, 1, true},
        {2, 1, 2, false},  // the 2-room alternative
        {2, 2, 3, true},
        {2, 9, 3, true},   // an index past the list stands for the last alternative, as the stage reads it
        {2, 9, 4, false},
        {2, 0, 3, true},   // no alternative named: the largest
    };
    // A record is resumable while its completed rooms are fewer than the rooms of its stage: with
    // 3 rooms, 2 passes and 3 does not. Alternatives count from 1, so index 1 means the one with 2
    // rooms and index 2 the one with 4. Index 0 is measured against the largest, which is why 3
    // passes there.
    for (const auto& c : cases) {
        PauseData data;
        data.chapterId = 1;
        data.missionTemplateAmount = 3;
        data.missionCompleteAmount = c.completed;
        data.missionConfigIndex = c.configIndex;
        data.roomCompleteAmount = c.rooms;
        MgrData::SaveData(data, MgrChapter::ChapterPauseTag);
        EXPECT_EQ(MgrChapter::LoadChapterPauseData().has_value(), c.resumable)
            << "stage " << c.completed + 1 << " alternative " << c.configIndex << " rooms left " << c.rooms;
    }
    // The message gives the completed amounts as stored, so its stage 1 is the row that stands in
    // the second stage.
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "chapterPause of chapter 1 stands at stage 1 room 50: not resumable"));
}

TEST_F(MgrChapterPauseTest, BadEntriesOfAReadBackSnapshotAreSkipped)
{
    PauseData data;
    data.chapterId = 1;
    data.missionTemplateAmount = 3;
    data.forceStageDrops = std::vector<ForceStageDrop>{Forced(0, 5, 9, 1), Forced(2000000000, 5, 9, 1), Forced(2, 5, 9, 1)};
    data.playerIdList = std::vector<int>{-3, 1000000};
    data.skillPathList = std::vector<std::string>{"../../etc/passwd@1", "/abs/skill", "Skills/Ok/../../x", "Skills/Gone@1"};
    // Applied without loading it first, so each entry has to be checked at this point and a bad
    // one must not stop the good ones.
    MgrChapter::ApplyChapterPauseData(data);
    // The list grows to the highest stage accepted, which is 2, and not to the chapter's three.
    // Stage 0 would fall before the first index, and 2000000000 would ask for a list of that
    // length.
    ASSERT_EQ(run.forceStageDrops.size(), 2u);
    EXPECT_NE(run.forceStageDrops[1].Find(5), nullptr);
    // Four in all: the two stage ids 0 and 2000000000 and the two hero ids -3 and 1000000.
    EXPECT_EQ(log.Count("out of range, skipped"), 4);
    // The three refused paths are an absolute one and two that step upwards with "..", one of them
    // in the middle. "Skills/Gone@1" has an acceptable form and is not counted, as it fails later,
    // when it is loaded.
    EXPECT_EQ(log.Count("refused, skipped"), 3);
    // A path that no longer loads is left out.
    EXPECT_TRUE(PlayerManager::getInstance()->skills().empty());
}

TEST_F(MgrChapterPauseTest, ARoomCountAtTheTopOfTheRangeStaysThere)
{
    PauseData data;
    data.chapterId = 1;
    data.missionTemplateAmount = 3;
    // Restoring normally adds one to reach the current room. At the largest 32-bit int that sum
    // would overflow, so the count has to stay where it is.
    data.roomCompleteAmount = 2147483647;
    MgrChapter::ApplyChapterPauseData(data);
    EXPECT_EQ(run.roomCount, 2147483647);
}

TEST_F(MgrChapterPauseTest, AResumedSquadHoldsExactlyTheSnapshotSkillsInItsOrder)
{
    // Hero 1 at star 3 brings "Skills/Star" (group 5) when the squad is rebuilt.
    PlayerData hero = MgrPlayer::CreatePlayerData(1);
    hero.star = 3;
    MgrPlayer::getInstance()->OpenPlayer(hero);
    // A skill the squad already holds before the resume. It is not in the snapshot and must be
    // gone afterwards.
    PlayerManager::getInstance()->AddSkill(ResLoader::LoadSkill("Skills/Plain@4"));
    PauseData data;
    data.chapterId = 1;
    data.missionTemplateAmount = 3;
    data.playerIdList = std::vector<int>{1};
    // "Skills/Star" reaches the squad twice, through the rebuilt hero and through this list, and
    // the list names it second although the hero brings it first.
    data.skillPathList = std::vector<std::string>{"Skills/Plain@2", "Skills/Star@1"};
    MgrChapter::ApplyChapterPauseData(data);

    std::vector<std::string> paths;
    for (const auto& skill : PlayerManager::getInstance()->skills()) {
        paths.push_back(skill->skillPath);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Skills/Plain@2", "Skills/Star@1"}));
    // The right list alone is not enough: adding the hero's skill a second time would show up in
    // the log as a duplicate.
    EXPECT_EQ(log.Count("duplicate AddSkill"), 0);
}

} // namespace

// Stands outside the unnamed namespace but can still use the fixture, whose name is visible in the
// rest of the same source file.
TEST_F(MgrChapterPauseTest, QuotaUsesTakenInBattleAreSavedWithTheRoomSnapshot)
{
    StandInRoom3OfStage2();
    MgrDailyAdv& quotas = *MgrDailyAdv::getInstance();
    // The use counts in memory at once, but a frame later the stored list is still empty. It is
    // the room snapshot that brings it to disk, so the quota and the run's progress are saved at
    // the same point.
    quotas.CostDailyAdvAmount(1, true);
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 1);
    Frames(1);
    const auto before = MgrData::LoadData<MgrData::SaveDataImpl<MgrDailyAdv::DailyAdvDataSave>>(MgrDailyAdv::DataSaveTag);
    ASSERT_TRUE(before.has_value());
    EXPECT_TRUE(before->saveObj.usedDatas->empty());

    MgrChapter::SaveChapterPauseData();
    Frames(1);
    const auto after = MgrData::LoadData<MgrData::SaveDataImpl<MgrDailyAdv::DailyAdvDataSave>>(MgrDailyAdv::DataSaveTag);
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->saveObj.usedDatas->size(), 1u);
    EXPECT_EQ(after->saveObj.usedDatas->at(0).usedCount, 1);
    // Saving must not count the use again or reset it.
    EXPECT_EQ(quotas.GetDailyAdvAmount(1), 1);
}
