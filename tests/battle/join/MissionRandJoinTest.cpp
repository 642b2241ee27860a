#include "battle/join/HeroRevive.h"
#include "battle/join/MissionRandJoin.h"
#include "battle/join/MissionRandJoinMgr.h"
#include "battle/join/NewHero.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/room/RoomParam.h"
#include "engine/Engine.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <set>
#include <string>
#include <vector>

using namespace Game;

namespace {

class MissionRandJoinTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        run.missionCount = 1;
        run.roomCount = 1;
        run.SetActiveRand(nullptr);
        run.rand->SetRandSeed(2024);
        MissionAwakeParam::getInstance()->Clear();
        squad = TestSupport::MakeBattleSquad(1, 100);
        Frames(1);
    }

    // A join object created in the room, its fields set before it wakes.
    MissionRandJoin* Join(int room, int orderId, bool perRoom, int unlock = 0)
    {
        MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::RoomSeqId, room);
        Engine::GameObject* obj = Engine::GameObject::Create("Join");
        obj->SetActive(false);
        MissionRandJoin* join = obj->AddComponent<MissionRandJoin>();
        join->orderId = orderId;
        join->isRoomOrderId = perRoom;
        join->unlockPlayerId = unlock;
        obj->SetActive(true);
        return join;
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(MissionRandJoinTest, ARoomDrawsEveryCandidateOnceBeforeAnyRepeatWhichIsNotRecorded)
{
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    for (const int id : {1, 2, 3, 2, 4, 5, 6}) {
        mgr.AddRandPlayerId(id);
    }
    EXPECT_EQ(mgr.randPlayerIdList(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        GameRandom g;
        g.SetRandSeed(seed);
        std::set<int> drawn;
        for (int i = 0; i < 5; ++i) {
            drawn.insert(mgr.RandRoomPlayerId(static_cast<int>(seed), g));
        }
        EXPECT_EQ(drawn.size(), 5u);
        // All drawn: one draw over the whole list, the room's set unchanged.
        GameRandom probe = g;
        const int expected = mgr.randPlayerIdList()[static_cast<size_t>(probe.Range(0, 4))];
        EXPECT_EQ(mgr.RandRoomPlayerId(static_cast<int>(seed), g), expected);
        EXPECT_EQ(g.randSeed(), probe.randSeed());
    }
}

TEST_F(MissionRandJoinTest, JoinsOutsideRoomsPrepareFirstByOrderThenRoomJoinsAndAGapStopsNothing)
{
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    std::vector<int> order;
    mgr.AddRoomInitFunc(2000, [&] { order.push_back(2000); });
    mgr.AddInitFunc(3, [&] { order.push_back(3); });
    mgr.AddRoomInitFunc(1000, [&] { order.push_back(1000); });
    mgr.AddInitFunc(0, [&] { order.push_back(0); });
    mgr.AddInitFunc(0, [&] { order.push_back(-1); });
    EXPECT_TRUE(log.Contains("MissionRandJoin orderId 0 repeated"));
    mgr.LogicBegan();
    mgr.LogicBegan();
    EXPECT_EQ(order, (std::vector<int>{0, 3, 1000, 2000}));
}

TEST_F(MissionRandJoinTest, TheSameSeedPlacesTheSameHeroAndAResumedJoinStillDrawsItsGenerator)
{
    // Hero 3 is not owned: it waits to join whatever the draw.
    std::vector<uint32_t> after;
    for (const bool resumed : {false, true}) {
        run.rand->SetRandSeed(77);
        GameGlobalParam::getInstance()->roomParams = std::make_shared<RoomParam>();
        GameGlobalParam::getInstance()->roomParams->roomSeqId = 1;
        MissionRandJoin* join = Join(1, 0, true, 3);
        if (resumed) {
            GameGlobalParam::getInstance()->roomParams->SetStrParam(1, "MissionRandJoin_1000", 1);
        }
        MissionRandJoinMgr::LogicBeganIfAny();
        after.push_back(run.rand->randSeed());
        EXPECT_EQ(join->joinPlayer() == nullptr, resumed);
        if (!resumed) {
            EXPECT_EQ(join->GetJoinPlayerId(), 3);
            EXPECT_EQ(join->realOrderId(), 1000);
        }
        // The stage ends: its objects and its manager go.
        Engine::Destroy(join->gameObject());
        Engine::Destroy(MissionRandJoinMgr::getInstance()->gameObject());
        Frames(1);
    }
    EXPECT_EQ(after[0], after[1]);
}

class HeroReviveTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        std::string offers;
        for (const std::string name : {"A", "B", "C", "D", "E"}) {
            TestSupport::WriteAsset(root, "Skills/" + name + ".asset",
                R"({"type":"Skill.SkillTemplate","skillName":")" + name + R"(","skillIcon":3,"playerTmplId":2})");
            offers += std::string(offers.empty() ? "" : ",") + R"({"weight":2,"skillPath":"Skills/)" + name + R"("})";
        }
        TestSupport::WriteAsset(root, "Skills/Other.asset", R"({"type":"Skill.SkillTemplate","skillName":"Other","playerTmplId":1})");
        TestSupport::WriteAsset(root, "Offers/Revive.json", R"({"skills":[)" + offers + R"(,{"weight":50,"skillPath":"Skills/Other"}]})");
        UseAssets(root);
        GameLogicGlobal::getInstance()->SetActiveRand(nullptr);
        // Hero 2 is in the run's roster, as a fallen hero stays.
        squad = TestSupport::MakeBattleSquad(2, 100);
        Frames(1);
    }
    PlayerController* squad = nullptr;
};

TEST_F(HeroReviveTest, TheReviveScreenShowsDifferentSkillsOfTheHeroAndGrantsNone)
{
    Engine::GameObject* obj = Engine::GameObject::Create("HeroRevive");
    obj->SetActive(false);
    HeroRevive* revive = obj->AddComponent<HeroRevive>();
    revive->skillRandomConfigPath = "Offers/Revive";
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* card = Engine::GameObject::Create("Card" + std::to_string(i));
        card->transform()->SetParent(obj->transform(), false);
        revive->skillComps.emplace_back(card->AddComponent<SkillSelectNode>());
    }
    obj->SetActive(true);
    const size_t skillsBefore = PlayerManager::getInstance()->skills().size();
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::JoinPlayerId, 5);
    revive->ShowHeroRevive(2);
    EXPECT_EQ(MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::JoinPlayerId), 0);
    EXPECT_TRUE(squad->IsGameLocked());
    std::set<std::string> shown;
    for (const auto& card : revive->skillComps) {
        ASSERT_NE(card->showSkill, nullptr);
        EXPECT_EQ(card->showSkill->playerTmplId, 2);
        shown.insert(card->showSkill->skillPath);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(log.Contains("player 1 not match show player 2"));
    revive->ShowHeroRevive(3); // ignored while one is shown
    EXPECT_EQ(revive->showPlayerId(), 2);
    revive->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(PlayerManager::getInstance()->skills().size(), skillsBefore);
}

TEST_F(HeroReviveTest, TheNewHeroScreenTakesItsHeroOnceAndClosesUnlocked)
{
    Engine::GameObject* obj = Engine::GameObject::Create("NewHero");
    obj->SetActive(false);
    NewHero* screen = obj->AddComponent<NewHero>();
    obj->SetActive(true);
    MissionAwakeParam::getInstance()->SetParam(MissionAwakeParam::JoinPlayerId, 3);
    screen->ShowHero(3);
    // A skill offer checking its conditions next is not limited to hero 3.
    EXPECT_EQ(MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::JoinPlayerId), 0);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(squad->IsGameLocked());
    screen->ShowHero(2);
    EXPECT_EQ(screen->showPlayerId(), 3);
    const Engine::Ref<NewHero> ref(screen);
    screen->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr); // not for multiple use
}

} // namespace
