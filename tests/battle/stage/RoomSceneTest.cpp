/*
 * Loads the battle scene on temporary stage files and checks how a stage is drawn, chained,
 * resumed, left and refused. A test prepares the shared run state, puts the stage path into
 * RoomSceneConfigPath and loads the scene or adds a RoomScene, whose set-up takes the path and
 * uses the run's seeds. An initEnd function in the run state marks the set-up as a resume, so it
 * has to be set or cleared before loading. Later fixtures write their own tables to provoke broken
 * files, looping stages and particular stage bits.
 */
#include "battle/choice/SkillJYYJCollect.h"
#include "battle/choice/SkillSelect.h"
#include "battle/logic/LogicMgr.h"
#include "battle/room/RoomCtrl.h"
#include "battle/room/RoomDoor.h"
#include "battle/stage/RoomScene.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "framework/run/GameRandom.h"
#include "framework/ui/StageAlert.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "account/MgrData.h"
#include "progression/MgrChapter.h"
#include "support/ContentTest.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Game;

namespace {

constexpr const char* kDemoStage1 = "Stages/Demo/Stage1";

// The outcome of a stage's random draws: the chosen alternative and the room and monster prefab
// names in room order. The defaulted comparison covers all three fields, so two equal shapes mean
// the same stage.
struct StageShape {
    int configIndex = 0;
    std::vector<std::string> rooms;
    std::vector<std::string> monsters;
    bool operator==(const StageShape&) const = default;
};

// The demo content's battle scene with two stages of its rooms that clear at once
// (tests/fixtures/roomscene), so that the demo chapters can change.
class RoomSceneTest : public TestSupport::EngineTest {
protected:
    // Works on a copy in the save directory, so that tests can add stage files without touching
    // the demo content. The copies have no overwrite option and throw when a file already exists,
    // so the names in the fixture must not clash with those of the demo's own Stages/Demo folder.
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path assets = saveDir() / "assets";
        std::filesystem::copy(TestSupport::DemoAssetsPath(), assets, std::filesystem::copy_options::recursive);
        std::filesystem::copy(TestSupport::FixturesPath() / "roomscene", assets / "Stages" / "Demo",
            std::filesystem::copy_options::recursive);
        UseAssets(assets);
    }

    // A fresh run under the tutorial chapter's id (it limits no stage bits) entering the first stage.
    void BuildFirstStage(uint32_t seed)
    {
        // The reset comes first, as it would otherwise undo the values set after it. Seeding both
        // the stored seed and the generator makes the build repeatable.
        run.ResetRunState(MgrChapter::GuideChapterId, 0);
        run.initEnd = nullptr;
        run.missionRandSeed = seed;
        run.rand->SetRandSeed(seed);
        RoomScene::RoomSceneConfigPath = kDemoStage1;
        // The stage is built within this call: the tests read the rooms straight afterwards
        // without running a frame.
        Engine::SceneManager::LoadScene("ChapterBattle");
    }

    StageShape Shape() const
    {
        StageShape shape;
        const RoomScene* scene = RoomScene::getInstance();
        shape.configIndex = run.missionConfigIndex;
        // Rooms are numbered from 1 up to and including roomAmount.
        for (int r = 1; r <= scene->roomAmount(); ++r) {
            shape.rooms.push_back(scene->GetRoomPrefabName(r));
            shape.monsters.push_back(scene->GetMonsterPrefabName(r));
        }
        return shape;
    }

    static bool SnapshotStored()
    {
        return MgrData::LoadData<MgrChapter::ChapterPauseData>(MgrChapter::ChapterPauseTag).has_value();
    }

    // The stage set-up of `path` (resumed at that room when above 0) shows the version alert; OK
    // deletes the run's snapshot and loads the main scene.
    void ExpectShortStageGoesHome(const char* path, int resumedAt)
    {
        run.ResetRunState(MgrChapter::GuideChapterId, 0);
        run.rand->SetRandSeed(77);
        run.missionRandSeed = 77;
        // What the function does is of no matter here; that there is one makes the set-up treat
        // the run as resumed.
        run.initEnd = resumedAt > 0 ? std::function<void()>([] {}) : nullptr;
        if (resumedAt > 0) {
            run.roomCount = resumedAt;
        }
        // Puts a snapshot in place, so that its absence after OK proves the deletion.
        MgrChapter::SaveChapterPauseData();
        ASSERT_TRUE(SnapshotStored());
        RoomScene::RoomSceneConfigPath = path;
        Engine::SceneManager::LoadScene("ChapterBattle");
        Frames(2);
        StageAlert* alert = Engine::FindObjectOfType<StageAlert>();
        ASSERT_NE(alert, nullptr);
        // A refused stage builds nothing at all, rather than the rooms it could have supplied.
        EXPECT_EQ(RoomScene::getInstance()->roomAmount(), 0);
        alert->DoOk();
        EXPECT_FALSE(SnapshotStored());
        bool home = false;
        // The way home takes some frames, so the scene name is polled for up to 120 of them
        // instead of being checked after a fixed number.
        for (int i = 0; i < 120 && !home; ++i) {
            Frames(1);
            home = Engine::SceneManager::GetActiveScene().name() == "MainScene";
        }
        EXPECT_TRUE(home);
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(RoomSceneTest, StageIsChainedDoorToDoorAndTheSameSeedBuildsTheSameStage)
{
    BuildFirstStage(4242);
    const RoomScene* scene = RoomScene::getInstance();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->roomAmount(), 3);
    EXPECT_EQ(run.missionCount, 1);
    EXPECT_GE(run.missionConfigIndex, 1);
    // The numbers on either side of the valid range 1 to 3 give null or an empty name.
    EXPECT_EQ(scene->GetRoomCtrl(0), nullptr);
    EXPECT_EQ(scene->GetRoomCtrl(4), nullptr);
    EXPECT_EQ(scene->GetRoomPrefabName(4), "");
    for (int r = 2; r <= 3; ++r) {
        const RoomCtrl* room = scene->GetRoomCtrl(r);
        const RoomCtrl* previous = scene->GetRoomCtrl(r - 1);
        EXPECT_EQ(room->prevRoom.get(), previous);
        EXPECT_EQ(previous->nextRoom.get(), room);
        // A room's entrance lies on the previous exit door's original position, not on where the
        // door has moved to, so the chain does not depend on doors being open.
        EXPECT_EQ(room->inDoorNode->transform()->position(), previous->outDoor->originalWorldPosition());
        EXPECT_EQ(room->enemyCtrl.get(), scene->GetMonsterCtrl(r));
    }
    // A room is never drawn twice in a stage while its group has fresh ones.
    const StageShape first = Shape();
    EXPECT_NE(first.rooms[0], first.rooms[1]);
    EXPECT_TRUE(log.Contains("RoomScene stage 1 config Stages/Demo/Stage1"));

    // Built a second time from the same seed in the same process, so state left over from the
    // first build would show up as a different shape.
    BuildFirstStage(4242);
    EXPECT_EQ(Shape(), first);
}

TEST_F(RoomSceneTest, BossDropsDrawFromTheirSpawnersGeneratorAfterTheMonsters)
{
    // The seeds a monster brain, a boss brain and both on one enemy receive from the first spawner.
    const auto seeds = [this] {
        // Each call rebuilds the stage, which puts the spawner's generator back to its starting
        // state; without it the two runs of this lambda could not be compared.
        BuildFirstStage(4242);
        const RoomScene* scene = RoomScene::getInstance();
        EnemySpawn* spawn = nullptr;
        // Looks for the first spawner in room order, since a room may have none.
        for (int r = 1; r <= scene->roomAmount() && spawn == nullptr; ++r) {
            const auto& spawns = scene->GetMonsterCtrl(r)->GetSpawns();
            spawn = spawns.empty() ? nullptr : spawns.front().get();
        }
        EXPECT_NE(spawn, nullptr);
        std::vector<uint32_t> got;
        // A failed EXPECT does not leave the lambda, so this guard keeps the code below from using
        // a missing spawner or an empty callback.
        if (spawn == nullptr || !spawn->onEnemyAppear) {
            return got;
        }
        // The three enemies yield 1, 1 and 2 seeds, which gives the four entries expected below:
        // index 2 is the monster's and index 3 the boss's of the enemy that has both.
        for (const auto& [monster, boss] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
            Engine::GameObject* body = Engine::GameObject::Create("Body");
            // Inactive until it hangs under the enemy and carries its brains, so that these start
            // on a complete object.
            body->SetActive(false);
            body->transform()->SetParent(enemy->transform());
            EnemyAttack* attack = monster ? body->AddComponent<EnemyAttack>() : nullptr;
            EnemyAttackSkill* skill = boss ? body->AddComponent<EnemyAttackSkill>() : nullptr;
            body->SetActive(true);
            // Calls the spawner's callback directly, so the drops get their generators without
            // waiting for a real spawn.
            spawn->onEnemyAppear(enemy);
            for (const Game::DropInfoArray* drop : {attack ? &attack->drop : nullptr, skill ? &skill->drop : nullptr}) {
                if (drop != nullptr) {
                    // A missing generator is recorded as 0, which the check for non-zero seeds
                    // then catches.
                    got.push_back(drop->subRand != nullptr ? drop->subRand->randSeed() : 0u);
                }
            }
            Engine::Destroy(enemy);
        }
        return got;
    };
    const std::vector<uint32_t> first = seeds();
    ASSERT_EQ(first.size(), 4u);
    for (const uint32_t seed : first) {
        EXPECT_NE(seed, 0u);
    }
    EXPECT_NE(first[2], first[3]); // the monster's, then the boss's
    EXPECT_EQ(seeds(), first);
}

TEST_F(RoomSceneTest, ARoomListShorterThanTheRoomCountAlertsThenGoesHomeWithoutTheSnapshot)
{
    {
        // The surrounding block closes the stream, so the file is completely written before the
        // stage is loaded.
        std::ofstream empty(saveDir() / "assets" / "Stages" / "Demo" / "Empty.json");
        empty << R"({"roomList":[],"customConfigs":[]})";
    }
    // An empty list, and a snapshot resumed past the stage's three rooms.
    ExpectShortStageGoesHome("Stages/Demo/Empty", 0);
}

TEST_F(RoomSceneTest, AResumePastTheStagesRoomsAlertsThenGoesHomeWithoutTheSnapshot)
{
    // Room 51 lies far beyond the three rooms of this stage.
    ExpectShortStageGoesHome(kDemoStage1, 51);
}

TEST_F(RoomSceneTest, ResumedStageRebuildsTheInterruptedRoomsAndGoesOnInItsRoom)
{
    BuildFirstStage(9001);
    // Rooms without enemies clear at once (the choice on entering room 2 is answered): the
    // snapshot now stands in room 3.
    for (int frame = 0; frame < 60 && run.roomCount < 3; ++frame) {
        Frames(1);
        Game::SkillSelect* choice = Engine::FindObjectOfType<Game::SkillSelect>();
        if (choice != nullptr && choice->isShow()) {
            choice->skillComps[0]->OnClick();
        }
    }
    Frames(2);
    ASSERT_EQ(run.roomCount, 3);
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 10000,1,1"));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 10000,1,2"));
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 10000,1,3"));
    const StageShape interrupted = Shape();
    const std::optional<MgrChapter::ChapterPauseData> saved = MgrChapter::LoadChapterPauseData();
    ASSERT_TRUE(saved.has_value());
    // Rooms 1 and 2 are complete while the run stands in room 3, so the saved amount is one less
    // than roomCount.
    EXPECT_EQ(saved->roomCompleteAmount, 2);

    // The chapter resume runs between the battle clean-up and the next scene's creation.
    auto subscription = std::make_shared<Engine::Event<Engine::Scene>::Id>(0);
    *subscription = Engine::SceneManager::sceneUnloaded().Add([subscription, &saved](Engine::Scene) {
        Engine::SceneManager::sceneUnloaded().Remove(*subscription);
        MgrChapter::ApplyChapterPauseData(*saved);
        RoomScene::RoomSceneConfigPath = kDemoStage1;
        GameLogicGlobal::getInstance()->initEnd = [] {};
    });
    // Deliberately wrong values: the rebuilt stage can match the interrupted one only if the seed
    // and the chosen alternative come from the snapshot.
    run.missionRandSeed = 1;
    run.missionConfigIndex = 0;
    log.Clear();
    Engine::SceneManager::LoadScene("ChapterBattle");
    // Compares the whole stage, so the passed rooms have to be drawn the same way as the one being
    // resumed.
    EXPECT_EQ(Shape(), interrupted);
    EXPECT_EQ(run.missionCount, 1);
    EXPECT_EQ(run.roomCount, 3);
    // The set-up uses the function up, so the next stage counts as a fresh one again.
    EXPECT_FALSE(run.initEnd);
    const RoomScene* scene = RoomScene::getInstance();
    for (int r = 1; r <= 2; ++r) {
        const RoomCtrl* passed = scene->GetRoomCtrl(r);
        // Passed rooms count as entered and as having dropped their loot, so they neither start
        // again nor pay out twice.
        EXPECT_TRUE(passed->isRoomActive && passed->isRoomDrop);
        EXPECT_TRUE(passed->outDoor->isDoorOpen);
        EXPECT_EQ(passed->outDoor->transform()->position(), passed->outDoor->openWorldPosition());
    }
    // The squad stands at the exit of room 2, which is also where room 3 begins.
    EXPECT_EQ(PlayerController::getInstance()->transform()->position(),
        scene->GetRoomCtrl(2)->outDoor->originalWorldPosition());
    Frames(2);
    EXPECT_FALSE(log.Contains("Room 1 active"));
    EXPECT_FALSE(log.Contains("Room 2 active"));
    EXPECT_TRUE(log.Contains("Room 3 active"));
    // The squad is in the middle of the stage, not at its beginning.
    EXPECT_FALSE(PlayerController::getInstance()->isStageBegin());
    // Only the enemy controller of the current room was started.
    const size_t started = scene->GetMonsterCtrl(3) ? scene->GetMonsterCtrl(3)->GetSpawns().size() : 0;
    // If the controllers of rooms 1 and 2 had started as well, their spawners would be added to
    // this number.
    EXPECT_EQ(EnemyController::getInstance()->spawns().size(), started);
}

TEST_F(RoomSceneTest, LastRoomLoadsTheNextStageAndUnflaggedTimersRunOn)
{
    BuildFirstStage(31337);
    const StageShape stage1 = Shape();
    int kept = 0;
    int dropped = 0;
    // The two timers differ just in the last argument: false keeps a timer across the change of
    // stage, true drops it. Both callbacks return true on each run, so the return value cannot
    // account for a difference in the counts.
    run.timer.AddConstTimer(run.timeCount, 100, [&](int) { return ++kept > 0; }, false);
    run.timer.AddConstTimer(run.timeCount, 100, [&](int) { return ++dropped > 0; }, true);
    for (int frame = 0; frame < 600 && run.missionCount < 2; ++frame) {
        Frames(1);
        // The first room's skill choice holds the battle until a card is picked.
        Game::SkillSelect* choice = Engine::FindObjectOfType<Game::SkillSelect>();
        if (choice != nullptr && choice->isShow()) {
            choice->skillComps[0]->OnClick();
        }
    }
    ASSERT_EQ(run.missionCount, 2);
    EXPECT_TRUE(log.Contains("RoomScene stage 2 config Stages/Demo/Stage2"));
    // Both counts are taken as soon as stage 2 is there; within the next second one has to stand
    // still and the other to grow.
    const int droppedAtUnload = dropped;
    const int keptAtUnload = kept;
    Seconds(1.0);
    EXPECT_EQ(dropped, droppedAtUnload);
    EXPECT_GT(kept, keptAtUnload);
    EXPECT_TRUE(log.Contains("CommitAction Chapter_Progress 10000,2,1"));

    // Stage 2 prefers the battle room stage 1 left unused.
    EXPECT_TRUE(run.roomPrefabAppears.Contains(stage1.rooms[0].substr(0, stage1.rooms[0].find('('))));
    const StageShape stage2 = Shape();
    int fresh = 0;
    for (const std::string name : {"RoomCourtyard(Clone)", "RoomHall(Clone)", "RoomCrossing(Clone)"}) {
        const bool inStage1 = std::find(stage1.rooms.begin(), stage1.rooms.end(), name) != stage1.rooms.end();
        const bool inStage2 = std::find(stage2.rooms.begin(), stage2.rooms.end(), name) != stage2.rooms.end();
        // Counts rooms that stage 2 has and stage 1 did not. With three battle rooms to choose
        // from, exactly one was left over.
        fresh += !inStage1 && inStage2 ? 1 : 0;
    }
    EXPECT_EQ(fresh, 1);
}

TEST_F(RoomSceneTest, AlternativesArePickedByWeightAmongTheEligible)
{
    run.rand->SetRandSeed(555);
    // Asks for stage bit 2 to be on. Bits are numbered from 1, so bit 2 is the value 0b10 used
    // further down.
    RoomSceneConfig::AppearCondition bitOn;
    bitOn.type = RoomSceneConfig::AppearCondition::Tp_StageBit;
    bitOn.param = 2;
    bitOn.value = 1;
    RoomSceneConfig blocked;
    blocked.appearConditions = std::vector<RoomSceneConfig::AppearCondition>{bitOn};
    RoomSceneConfig light;
    light.appearWeight = -3;

    std::vector<RoomSceneConfig> none{blocked};
    // Picks are numbered from 1, which leaves 0 to say that nothing was eligible.
    EXPECT_EQ(RoomScene::RandConfig(none).index, 0);
    // A single eligible alternative is taken without a draw.
    std::vector<RoomSceneConfig> one{blocked, light};
    const uint32_t before = run.rand->randSeed();
    const RoomScene::ConfigPick pick = RoomScene::RandConfig(one);
    EXPECT_EQ(pick.index, 2);
    // An unchanged seed proves that no random number was used, so adding a blocked alternative
    // does not shift later draws.
    EXPECT_EQ(run.rand->randSeed(), before);
    // RandConfig raises the weight of -3 to 1 in the caller's own list.
    EXPECT_EQ(one[1].appearWeight, 1);
    // With bit 2 on, both are eligible; the zero-weight alternative counts as 1 of 2.
    run.missionStageBit = 0b10;
    int picksOfFirst = 0;
    for (int i = 0; i < 200; ++i) {
        // A fresh list for each draw, because RandConfig writes corrected weights back into it.
        std::vector<RoomSceneConfig> two{blocked, light};
        picksOfFirst += RoomScene::RandConfig(two).index == 1 ? 1 : 0;
    }
    // Equal weights make about 100 of the 200 picks likely; the bounds of 60 and 140 leave wide
    // room for chance and still catch an alternative that is heavily favoured.
    EXPECT_GT(picksOfFirst, 60);
    EXPECT_LT(picksOfFirst, 140);
}

// What a menu or a drop leaves for the next battle screen is gone with its runtime when nobody took it.
using BattleHandOffTest = TestSupport::EngineTest;

TEST_F(BattleHandOffTest, UntakenStagePathAndGeneOfferEndWithTheirRuntime)
{
    // Copied before the shutdown, so that the next runtime starts with the same settings.
    const Engine::Runtime::Settings settings = Engine::Runtime::settings();
    SkillConfigLoader::SkillRandomInfo offer;
    offer.skillPath = "Skills/Gene";
    // Twice: the second runtime must end its own hand-offs too.
    for (int round = 0; round < 2; ++round) {
        RoomScene::RoomSceneConfigPath = kDemoStage1;
        SkillJYYJCollect::showSkill = offer;
        SkillJYYJCollect::diamondCost = 10;
        // Nobody has taken the values at this point, so it is the end of the runtime that has to
        // clear them.
        Engine::Runtime::Shutdown();
        Engine::Runtime::Initialize(settings);
        EXPECT_FALSE(RoomScene::RoomSceneConfigPath.has_value()) << round;
        EXPECT_FALSE(SkillJYYJCollect::showSkill.has_value()) << round;
        EXPECT_EQ(SkillJYYJCollect::diamondCost.get(), 0) << round;
    }
}

// Broken stage files stop the set-up and quit the game.
class RoomSceneFatalTest : public TestSupport::ContentTest {
protected:
    RoomSceneFatalTest() : ContentTest("chapter") {}
};

TEST_F(RoomSceneFatalTest, BrokenConfigurationsQuitAndBuildNothing)
{
    // The one tag names a group that does not exist. That matters for the NoGroup file alone; the
    // others sharing this list are refused earlier, for their customConfigs.
    const std::string room = R"("roomList":[{"roomGroupTags":["Nowhere"]}])";
    WriteTable("Stages/NoCustom", "{" + room + "}");
    WriteTable("Stages/Repeated",
        "{" + room + R"(,"customConfigs":[{"configKey":"A","configValue":"1"},{"configKey":"A","configValue":"2"}]})");
    // The sole alternative has a condition that is not met, which leaves nothing to choose from.
    WriteTable("Stages/NoneEligible", R"({"rand":[{"appearConditions":[{"type":9}],"customConfigs":[]}]})");
    WriteTable("Stages/NoGroup", "{" + room + R"(,"customConfigs":[]})");
    WriteTable("Stages/BadShape", R"({"roomList":"three"})");
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Stages/Missing", "unreadable"},
        {"Stages/NoCustom", "customConfigs missing"},
        {"Stages/Repeated", "key A repeated"},
        {"Stages/NoneEligible", "no eligible alternative"},
        {"Stages/NoGroup", "RoomScene _randRoom group Nowhere not exist"},
        {"Stages/BadShape", "broken"},
    };
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    for (const Case& c : cases) {
        run.ResetRunState(1, 0);
        run.initEnd = nullptr;
        RoomScene::RoomSceneConfigPath = c.path;
        // Cleared for each case, so that an error logged by an earlier file cannot satisfy the
        // check.
        log.Clear();
        Engine::GameObject* obj = Engine::GameObject::Create("RoomScene");
        // Adding the component runs the set-up at once, so the log and the exit code can be read
        // without a frame in between.
        RoomScene* scene = obj->AddComponent<RoomScene>();
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.error)) << c.path;
        EXPECT_EQ(scene->GetRoomCtrl(1), nullptr) << c.path;
        EXPECT_TRUE(Engine::Application::quitRequested());
        EXPECT_EQ(Engine::Application::exitCode(), 1) << c.path;
        // The path is used up even when the stage is refused, so it cannot leak into the next
        // set-up.
        EXPECT_FALSE(RoomScene::RoomSceneConfigPath.has_value());
        Engine::Destroy(obj);
        Frames(1);
    }
}

TEST_F(RoomSceneFatalTest, NextStagesThatComeBackRefuseTheStage)
{
    // Builds a stage without rooms whose single custom entry names the stage that follows it.
    const auto stage = [](const std::string& next) {
        return R"({"roomList":[],"customConfigs":[{"configKey":"NextStage","configValue":")" + next + R"("}]})";
    };
    WriteTable("Stages/Self", stage("Stages/Self"));
    WriteTable("Stages/PingA", stage("Stages/PingB"));
    WriteTable("Stages/PingB", stage("Stages/PingA"));
    // The loop lies further along, behind an alternative of a sound stage.
    WriteTable("Stages/Lead", R"({"rand":[{"customConfigs":[]},{"customConfigs":[{"configKey":"NextStage",)"
                              R"("configValue":"Stages/PingA"}]}]})");
    struct Case {
        const char* path;
        // The first stage met twice while following the links, which need not be the one that was
        // loaded. From Lead the way goes to PingA, PingB and PingA again, so PingA is reported.
        const char* comesBackTo;
    };
    const Case cases[] = {
        {"Stages/Self", "Stages/Self"},
        {"Stages/PingA", "Stages/PingA"},
        {"Stages/Lead", "Stages/PingA"},
    };
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    for (const Case& c : cases) {
        run.ResetRunState(1, 0);
        run.initEnd = nullptr;
        RoomScene::RoomSceneConfigPath = c.path;
        log.Clear();
        Engine::GameObject* obj = Engine::GameObject::Create("RoomScene");
        obj->AddComponent<RoomScene>();
        // The rooms are empty and the files well formed, so the loop has to be found by following
        // the links during set-up, before play gets there.
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error,
            std::string("next stages come back to ") + c.comesBackTo)) << c.path;
        EXPECT_EQ(Engine::Application::exitCode(), 1) << c.path;
        Engine::Destroy(obj);
        Frames(1);
    }
}

// Stage bits of a chapter whose stages carry bit styles.
class RoomSceneBitsTest : public TestSupport::ContentTest {
protected:
    RoomSceneBitsTest() : ContentTest("chapter") {}

    void SetUp() override
    {
        ContentTest::SetUp();
        // Stages without rooms are enough here, since these tests look at the stage bits alone.
        WriteTable("Stages/Empty", R"({"roomList":[],"customConfigs":[]})");
    }

    // Style 3 gives the first stage bits 1 and 2, style 2 gives the second stage bit 2 alone. Bit
    // 2 has a budget for the whole chapter, while bit 1 has no limit. With a budget of 1, a single
    // one of the two stages can get bit 2, and the seed decides which.
    void WriteChapter(int limitOfBit2)
    {
        WriteTable("Config/Chapter", R"({"tmpls":[{"chapterId":7,"sceneName":"ChapterBattle",
            "stages":[{"configPath":"Stages/Empty","bitStyle":3},{"configPath":"Stages/Empty","bitStyle":2}],
            "stageBitLimits":[{"bitId":2,"countLimit":)" + std::to_string(limitOfBit2) + R"(,"countLimitRand":0}]}]})");
    }

    // A stage set-up of the chapter's first stage; `resumed` as after a chapter resume.
    void SetUpStage(bool resumed)
    {
        run.initEnd = resumed ? std::function<void()>([] {}) : nullptr;
        RoomScene::RoomSceneConfigPath = "Stages/Empty";
        Engine::GameObject* obj = Engine::GameObject::Create("RoomScene");
        obj->AddComponent<RoomScene>();
        Engine::Destroy(obj);
        // Lets the destroyed RoomScene go before another one is created.
        Frames(1);
    }

    // The seed is set after the reset so that it holds for the set-up that follows; seeds are what
    // make the bit draws differ between runs.
    void NewRun(uint32_t seed)
    {
        run.ResetRunState(7, 0);
        run.missionRandSeed = seed;
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(RoomSceneBitsTest, UnlimitedBitsAreAlwaysOnAndAnEmptyBudgetAlwaysOff)
{
    WriteChapter(0);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        NewRun(seed);
        SetUpStage(false);
        // Bit 1 is on for each seed because it is unlimited, and bit 2 is off because its budget
        // is 0. Nothing is recorded in missionStageBits, as no limited bit was given out.
        EXPECT_EQ(run.missionStageBit, 0b01) << seed;
        EXPECT_TRUE(run.missionStageBits.empty());
    }
}

TEST_F(RoomSceneBitsTest, ResumedStageKeepsItsBitsWithoutDrawingThemAgain)
{
    WriteChapter(1);
    // A seed whose first stage got the limited bit.
    uint32_t seed = 1;
    for (; seed < 200; ++seed) {
        NewRun(seed);
        SetUpStage(false);
        // Stopping here keeps the run as this seed left it. If no seed up to 199 fits, the
        // assertion after the loop fails on the last result.
        if (run.missionStageBit == 0b11) {
            break;
        }
    }
    ASSERT_EQ(run.missionStageBit, 0b11);
    ASSERT_NE(run.missionStageBits.Find(2), nullptr);
    MgrChapter::SaveChapterPauseData();
    const std::optional<MgrChapter::ChapterPauseData> saved = MgrChapter::LoadChapterPauseData();
    ASSERT_TRUE(saved.has_value() && saved->missionStageBits.has_value());

    // Drawn again, the bit would now be off: its budget is spent.
    MgrChapter::ApplyChapterPauseData(*saved);
    // With the budget at 0 a new draw would give 0b01, so the 0b11 below can only come from the
    // saved bits.
    run.stageBits.Find(2)->countLimit = 0;
    SetUpStage(true);
    EXPECT_EQ(run.missionStageBit, 0b11);

    // A snapshot of an older version has no such field: the bits are drawn as before.
    MgrChapter::ChapterPauseData older = *saved;
    // An empty optional stands for the absent field, which differs from a saved but empty list: it
    // makes the resumed set-up draw the bits again, and the spent budget turns bit 2 off.
    older.missionStageBits.reset();
    MgrChapter::ApplyChapterPauseData(older);
    run.stageBits.Find(2)->countLimit = 0;
    SetUpStage(true);
    EXPECT_EQ(run.missionStageBit, 0b01);
}

} // namespace
