/*
 * Drives several mission components one at a time: appearing objects, delays, area triggers,
 * unlock bars, spawn trees and shower triggers. A test builds a component on an inactive object,
 * sets its fields, and in most cases wakes it and raises parameter 1 to open it. What ran is then
 * read back from mission parameters, while random choices are told apart by the state of the
 * shared generator. Time passes through Frames and Seconds, so the waits have to cover a
 * component's own checks as well as its duration.
 */
#include "battle/mission/MissionAppear.h"
#include "battle/mission/MissionDelay.h"
#include "battle/mission/MissionManager.h"
#include "battle/mission/MissionShower.h"
#include "battle/mission/MissionShowerTrigger.h"
#include "battle/mission/MissionSpawn.h"
#include "battle/mission/MissionTrigger.h"
#include "battle/mission/RoomUnlock.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/squad/PlayerController.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace Game;

namespace {

// Mission parameter 1 opens, parameter 2 counts what ran (set to the operation's value).
class MissionKindsTest : public TestSupport::EngineTest {
protected:
    // The fixed seed makes the draws repeat from run to run; the squad is built after the run's
    // counts are set.
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        run.missionCount = 1;
        run.roomCount = 1;
        run.rand->SetRandSeed(99);
        squad = TestSupport::MakeBattleSquad(2, 100);
        Frames(1);
    }

    static int Param(int key) { return Mission::MissionManager::getInstance()->GetMissionParam(key); }
    static void SetParam(int key, int value) { Mission::MissionManager::getInstance()->SetMissionParam(key, value); }

    // A single condition that holds while the parameter equals 1, so setting it back to 0 closes
    // it again.
    static std::vector<TriggerCondition> Opens(int key = 1)
    {
        TriggerCondition open;
        open.conditionType = TriggerCondition::Type_MissionParam;
        open.param = key;
        open.value = 1;
        return {open};
    }
    static std::vector<TriggerOperation> Sets(int key, int value)
    {
        TriggerOperation op;
        op.operationType = TriggerOperation::Type_MissionParam;
        op.param = key;
        op.value = value;
        return {op};
    }

    // A component on an inactive object, so that its fields are set before it wakes.
    template <class T>
    static T* Make(const std::string& name, Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject* obj = Engine::GameObject::Create(name);
        if (parent != nullptr) {
            obj->transform()->SetParent(parent->transform(), false);
        }
        obj->SetActive(false);
        return obj->AddComponent<T>();
    }

    // Bound when the fixture is constructed, before SetUp runs, so the singleton must not be
    // replaced during SetUp.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(MissionKindsTest, AnAppearingObjectIsDrawnAtStartAndRunsItsOperationsOnceItHasAppeared)
{
    struct Case {
        int probability;
        bool appears;
    };
    for (const Case c : {Case{100000000, true}, Case{0, false}}) {
        // The parameters still hold the previous round's values, so both start again from 0.
        SetParam(1, 0);
        SetParam(2, 0);
        MissionAppear* appear = Make<MissionAppear>("Appear");
        Engine::GameObject* figure = Engine::GameObject::Create("Figure");
        figure->transform()->SetParent(appear->transform(), false);
        figure->AddComponent<Engine::Animator>();
        appear->appearProbability = c.probability;
        appear->conditions = Opens();
        appear->operation = Sets(2, 1);
        // The reference reads null once the object is destroyed, which is how the failed roll is
        // seen; a raw pointer could not be asked.
        const Engine::Ref<MissionAppear> ref(appear);
        // MissionAppear draws even at full chance, unlike MissionSpawn, so the generator's state
        // changes in both rounds.
        const uint32_t before = run.rand->randSeed();
        appear->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_NE(run.rand->randSeed(), before); // one draw, whatever the chance
        EXPECT_EQ(ref.get() != nullptr, c.appears);
        if (c.appears) {
            EXPECT_FALSE(figure->activeSelf());
        }
        SetParam(1, 1);
        Seconds(0.4);
        EXPECT_EQ(Param(2), 0); // not before the animation says so
        if (c.appears) {
            EXPECT_TRUE(figure->activeSelf());
            // The event is raised by hand in place of the animation, and the operation runs within
            // this call.
            Utility::GameCustomEvent::GetGameCustomEvent(figure)->OnEvent("DoAppear");
            EXPECT_EQ(Param(2), 1);
            Engine::Destroy(appear->gameObject());
        }
        Frames(1);
    }
}

TEST_F(MissionKindsTest, ADelayRunsOnlyWhenItsConditionsStillHoldAtTheEnd)
{
    MissionDelay* delay = Make<MissionDelay>("Delay");
    // In milliseconds, whereas RoomUnlock's unlockTime further down is in seconds.
    delay->delayTime = 1000;
    // Without the reset, the delay broken off below could not start a second time.
    delay->isCanReset = true;
    delay->conditions = Opens();
    delay->operation = Sets(2, 1);
    delay->gameObject()->SetActive(true);
    SetParam(1, 1);
    // The conditions drop half way through the delay, and the longer wait after that passes its
    // end without the operation running.
    Seconds(0.5);
    SetParam(1, 0);
    Seconds(1.5);
    EXPECT_EQ(Param(2), 0);
    SetParam(1, 1);
    Seconds(1.5);
    EXPECT_EQ(Param(2), 1);
}

TEST_F(MissionKindsTest, AnAreaTriggerForTheWholeSquadWaitsForEveryActiveHero)
{
    // Both heroes are indexed below, so a smaller squad has to end the test here.
    ASSERT_EQ(squad->activePlayers.size(), 2u);
    Engine::GameObject* first = squad->activePlayers[0].get();
    Engine::GameObject* second = squad->activePlayers[1].get();
    // The area is never activated: IsConditionMatch is asked directly, so no timed check has to
    // pass.
    MissionTrigger* area = Make<MissionTrigger>("Area");
    area->rangeType = MissionTrigger::Type_Sphere;
    area->rangeA = 1.5f;
    // All bits set, so no layer is filtered out.
    area->triggerLayer = ~0;
    area->isTriggerNeedAllPlayer = true;
    area->operation = Sets(2, 1);
    area->transform()->SetPosition(first->transform()->position());
    // 20 units is far outside the radius of 1.5; the 0.5 used later is inside it.
    second->transform()->SetPosition(first->transform()->position() + Engine::Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_FALSE(area->IsConditionMatch());
    area->isTriggerNeedAllPlayer = false;
    EXPECT_TRUE(area->IsConditionMatch());
    area->isTriggerNeedAllPlayer = true;
    second->transform()->SetPosition(first->transform()->position() + Engine::Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_TRUE(area->IsConditionMatch());
}

TEST_F(MissionKindsTest, AResettableUnlockBarHidesHalfWayAndStartsOverThenFillsOnUnscaledTime)
{
    RoomUnlock* unlock = Make<RoomUnlock>("Unlock");
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    bar->transform()->SetParent(unlock->transform(), false);
    unlock->rootCamvas = bar->AddComponent<Engine::Canvas>();
    unlock->unlockSlider = bar->AddComponent<Engine::Slider>();
    unlock->unlockTime = 2.0f;
    unlock->isCanReset = true;
    unlock->conditions = Opens();
    unlock->operation = Sets(2, 1);
    unlock->gameObject()->SetActive(true);
    EXPECT_FALSE(bar->activeSelf());
    SetParam(1, 1);
    Seconds(1.0);
    EXPECT_TRUE(bar->activeSelf());
    // One second of two would fill about half; the low bound leaves room for the time until the
    // condition is noticed.
    EXPECT_GT(unlock->unlockSlider->value, 0.2f);
    SetParam(1, 0);
    Seconds(0.4);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(Param(2), 0);

    SetParam(1, 1);
    Seconds(0.4);
    // 0.4 of 2 seconds fills at most a fifth of the bar, so a value below 0.3 shows that the
    // earlier progress was dropped.
    EXPECT_LT(unlock->unlockSlider->value, 0.3f); // from the minimum again
    // With scaled time at a standstill, only unscaled time can fill the rest. The scale is global
    // and is put back before the results are read.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(2.5);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Param(2), 1);
    EXPECT_FALSE(bar->activeSelf());
}

class MissionSpawnTest : public MissionKindsTest {
protected:
    // The first child draws for its own chance when it is reached; the others never draw, so the
    // generator tells which child a weighted pick reached.
    MissionSpawn* Tree(bool weighted, const std::vector<int>& weights, int rootProbability = 100000000)
    {
        MissionSpawn* root = Make<MissionSpawn>("Root");
        root->isUseSubWeight = weighted;
        // At the default full chance the root makes no draw of its own, so the weighted pick is
        // the first draw a test sees.
        root->spawnProbability = rootProbability;
        root->conditions = Opens();
        for (size_t i = 0; i < weights.size(); ++i) {
            MissionSpawn* child = Make<MissionSpawn>("Child" + std::to_string(i), root->gameObject());
            child->spawnWeight = weights[i];
            // One below full chance still forces a draw, yet all but never fails; full chance
            // skips the draw.
            child->spawnProbability = i == 0 ? 99999999 : 100000000;
        }
        return root;
    }
};

TEST_F(MissionSpawnTest, AWeightedParentPicksByRangeOneToTheSumAndZeroWeightsPickNothing)
{
    int firsts = 0;
    int seconds = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        // A second generator with the same seed foretells the pick and the state right after it,
        // leaving the run's generator untouched.
        GameRandom probe;
        probe.SetRandSeed(seed);
        const int r = probe.Range(1, 4);
        const uint32_t afterPick = probe.randSeed();
        MissionSpawn* root = Tree(true, {1, 3});
        // Seeded after the tree is built, so that nothing done while building can shift the
        // sequence.
        run.rand->SetRandSeed(seed);
        MissionSpawn::DoSpawn(*root);
        // Weights 1 and 3: a draw of 1 reaches the first child (one more draw), 2 to 4 the second.
        EXPECT_EQ(run.rand->randSeed() == afterPick, r >= 2) << "draw " << r;
        (r >= 2 ? seconds : firsts) += 1;
        Engine::Destroy(root->gameObject());
    }
    // Both children must have been picked over the 16 seeds, or the comparison above would have
    // covered only one outcome.
    EXPECT_GT(firsts, 0);
    EXPECT_GT(seconds, 0);

    // The weights sum to 0, which leaves no range to draw from, so the generator must stand still.
    MissionSpawn* none = Tree(true, {0, 0});
    const uint32_t before = run.rand->randSeed();
    MissionSpawn::DoSpawn(*none);
    EXPECT_EQ(run.rand->randSeed(), before);
}

TEST_F(MissionSpawnTest, ARootWithoutChanceDrawsOnceAndARootThatHoldsSpawnsOnce)
{
    MissionSpawn* never = Tree(false, {1}, 0);
    const uint32_t before = run.rand->randSeed();
    MissionSpawn::DoSpawn(*never);
    EXPECT_NE(run.rand->randSeed(), before);
    // Replays a single draw from the saved state. Equal states prove that there was exactly one:
    // the child has a chance of 99999999 and would have drawn again if reached.
    GameRandom once;
    once.SetRandSeed(before);
    once.Range(1, 100000000);
    EXPECT_EQ(run.rand->randSeed(), once.randSeed());

    // A tree without children; this root is woken and finds its conditions by its own checks
    // instead of a direct DoSpawn.
    MissionSpawn* root = Tree(false, {});
    root->gameObject()->SetActive(true);
    SetParam(1, 1);
    Seconds(1.0);
    EXPECT_TRUE(root->isRoot);
    EXPECT_TRUE(root->isTriggered);
}

TEST_F(MissionKindsTest, AShowerTriggerFiresEachEntryOnceAndStopsAPassAfterTheLast)
{
    MissionShowerTrigger* shower = Make<MissionShowerTrigger>("Shower");
    MissionShower* switches = shower->gameObject()->AddComponent<MissionShower>();
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(shower->transform(), false);
    model->SetActive(false);
    Engine::Animator* animator = model->AddComponent<Engine::Animator>();
    animator->controller = Engine::Resources::Load<Engine::AnimatorController>("Battle/UI/SkillConsole");
    model->SetActive(true);
    // Ties the two events to the animator's IsSucc flag: open sets it to true, close to false.
    switches->animaConfig = {{"IsSucc", true, MissionShower::Evt_Open}, {"IsSucc", false, MissionShower::Evt_Close}};
    MissionShowerTrigger::ShowerEventTrigger first;
    first.conditions = Opens(1);
    // Param(2) is read here, while the entry is built, so the operation stores a fixed 1 and does
    // not count up.
    first.operation = Sets(2, Param(2) + 1);
    first.showEvent = MissionShower::Evt_Open;
    MissionShowerTrigger::ShowerEventTrigger second;
    second.conditions = Opens(3);
    second.operation = Sets(4, 1);
    shower->triggerConfig = {first, second};
    shower->gameObject()->SetActive(true);
    SetParam(1, 1);
    Seconds(0.7);
    EXPECT_EQ(Param(2), 1);
    EXPECT_TRUE(animator->GetBool("IsSucc"));
    // Since the operation would write 1 again, clearing the parameter exposes a second firing.
    SetParam(2, 0);
    Seconds(0.7);
    EXPECT_EQ(Param(2), 0); // the first entry fired once only
    EXPECT_TRUE(shower->isChecking());
    SetParam(3, 1);
    Seconds(0.4);
    EXPECT_EQ(Param(4), 1);
    // Checking ends one pass after the last entry has fired, so another wait is needed.
    Seconds(0.7);
    EXPECT_FALSE(shower->isChecking());
}

} // namespace
