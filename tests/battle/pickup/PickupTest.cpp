/*
 * Pickups are dropped beside a squad of three in a running engine, and the tests check what each
 * kind adds to the run and at what moment. A pickup is built inactive, configured and then
 * activated; Frames and Seconds then carry it through its flight, any touch delay, the reward and
 * the gathering. Results are read from shared singletons: the run's loot list, the mission
 * parameters and the roster's temporary skills.
 */
#include "battle/logic/LogicMgrClient.h"
#include "battle/mission/MissionManager.h"
#include "battle/pickup/DropCoin.h"
#include "battle/pickup/DropCoinGrp.h"
#include "battle/pickup/DropHp.h"
#include "battle/pickup/DropJiaoNang.h"
#include "battle/pickup/DropMissionParam.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

#include <algorithm>

using namespace Game;

namespace {

// The demo squad of three at the origin; pickups dropped next to it.
class PickupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        // The list lives in a singleton and the tests compare its exact size, so entries left from
        // before would break them.
        run.lootDrops.clear();
        run.rand->SetRandSeed(31);
        squad = TestSupport::MakeBattleSquad(3, 200);
        Frames(1);
    }

    // Activation comes last so that setUp's values are in place when the pickup starts.
    // touchRadius is written before setUp runs, so a test can still override it. The returned
    // pointer must not be used once the pickup has been gathered.
    template <class T>
    T* Drop(const std::function<void(T&)>& setUp = {})
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Pickup");
        obj->SetActive(false);
        T* drop = obj->AddComponent<T>();
        // Within reach wherever it lands.
        drop->touchRadius = 10.0f;
        if (setUp) {
            setUp(*drop);
        }
        obj->SetActive(true);
        return drop;
    }

    // Bound while the fixture is constructed, before SetUp runs, so the singleton has to be
    // obtainable by then.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(PickupTest, APickupLandsInItsRingThenGivesItsRewardOnceAndGathers)
{
    DropCoin* coin = Drop<DropCoin>([](DropCoin& c) { c.coinValue = 7; });
    // A Ref instead of a raw pointer, because the test later asks whether the object still exists.
    const Engine::Ref<Engine::GameObject> obj(coin->gameObject());
    Frames(1);
    const float distance = Engine::Math::Distance(coin->endPosition(), Engine::Vector3(0.0f));
    EXPECT_GE(distance, 1.8f);
    EXPECT_LE(distance, 4.0f);
    EXPECT_EQ(coin->state(), DropBehaviour::State::Flying);
    // Nothing is given in the air.
    Seconds(0.1);
    EXPECT_TRUE(run.lootDrops.empty());
    Seconds(1.0);
    ASSERT_EQ(run.lootDrops.size(), 1u);
    EXPECT_EQ(run.lootDrops[0].type, ExtraDropInstance::Tp_Coin);
    EXPECT_EQ(run.lootDrops[0].paramA, 7);
    Seconds(2.0);
    EXPECT_EQ(obj.get(), nullptr);  // gathered into the squad
    EXPECT_EQ(run.lootDrops[0].paramA, 7);
}

TEST_F(PickupTest, EachKindAddsToTheRun)
{
    // A heart of 300 per mille: 60 of 200.
    for (const auto& hero : squad->activePlayers) {
        // Lowered so the heal has room: 100 + 60 = 160 stays under the maximum of 200, whereas
        // from full health the cap would hide a wrong amount.
        hero->GetComponent<PlayerCtrl>()->logic.info->hp = 100;
    }
    Drop<DropHp>([](DropHp& h) { h.value = 300; });
    // A capsule: ungrouped skills at once, of group 7 only the highest level, for 10 s.
    Drop<DropMissionParam>([](DropMissionParam& m) {
        m.missionParam = 12;
        m.missionValue = 3;
    });
    Drop<DropJiaoNang>([](DropJiaoNang& j) {
        j.skillRandomConfigPath = "Skills/Offers/DemoCapsule";
        j.skillLastTime = 10000;
    });
    Seconds(1.5);
    for (const auto& hero : squad->activePlayers) {
        const PlayerInfo& info = *hero->GetComponent<PlayerCtrl>()->logic.info;
        EXPECT_EQ(info.hp, std::min(info.GetMaxHp(), 100 + 300 * info.GetMaxHp() / 1000));
    }
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(12), 3);
    PlayerManager& roster = *PlayerManager::getInstance();
    ASSERT_EQ(roster.tempSkills().size(), 2u);
    // The capsule took effect somewhere within the 1.5 s just run, so about 10000 - 1500 = 8500 ms
    // or more should remain; 8000 leaves some slack.
    EXPECT_GE(roster.tempSkillEndTime(), run.timeCount + 8000);
    // The shared end time passes: the temporary skills go.
    Seconds(11.0);
    EXPECT_TRUE(roster.tempSkills().empty());
}

TEST_F(PickupTest, ATouchDelayWaitsRealTimeAndEndsWithItsObject)
{
    DropCoin* coin = Drop<DropCoin>([](DropCoin& c) { c.touchDelay = 2.0f; });
    Seconds(1.0);
    EXPECT_EQ(coin->state(), DropBehaviour::State::Flying);
    EXPECT_TRUE(run.lootDrops.empty());
    // Real time: the wait goes on while the battle is held.
    squad->DoGameLock();
    // 1.0 s and 1.5 s make 2.5 s, past the delay of 2 s, so the coin must have paid although the
    // squad is locked.
    Seconds(1.5);
    EXPECT_EQ(run.lootDrops.size(), 1u);
    squad->DoGameUnlock();

    // Destroyed while it waits: the wait ends with it.
    DropCoin* other = Drop<DropCoin>([](DropCoin& c) { c.touchDelay = 2.0f; });
    Seconds(1.0);
    Engine::Destroy(other->gameObject());
    Seconds(1.0);
    EXPECT_EQ(run.lootDrops.size(), 1u);
}

TEST_F(PickupTest, ACoinGroupReleasesItsCoinsOneByOne)
{
    // The group takes its number of coins from this global, not from a field of its own, so it is
    // set before activation.
    GameGlobalParam::getInstance()->ExtraDropParamA = 5;
    Engine::GameObject* obj = Engine::GameObject::Create("Coins");
    obj->SetActive(false);
    DropCoinGrp* grp = obj->AddComponent<DropCoinGrp>();
    grp->dropCoinPrefab = Engine::Resources::LoadTemplate("Drops/DropCoin");
    obj->SetActive(true);
    Seconds(0.25);
    EXPECT_GE(grp->coinCount(), 2);
    EXPECT_LT(grp->coinCount(), 5);
    Seconds(1.0);
    EXPECT_EQ(grp->coinCount(), 5);
    // A collected coin may have left the scene but has added a loot entry, so both counts are
    // summed. A coin that has paid and still exists counts twice, hence at least 5 and not exactly
    // 5.
    EXPECT_EQ(Engine::FindObjectsOfType<DropCoin>().size() + run.lootDrops.size() >= 5u, true);
}

} // namespace
