/*
 * Runs unit actions through their container: a random wander, and a burrow that goes underground
 * and comes up again. Unit builds a root with an agent and a child body that holds the action and
 * its container. TryActionEnter starts the action with a LogicInfo naming the root and the time at
 * hand, Seconds lets it play, and the tests read its state and the root's position and layer. The
 * root is what moves, while the components sit on the body.
 */
#include "battle/map/MapConfig.h"
#include "battle/room/RoomParam.h"
#include "enemy/action/LogicActionContainer.h"
#include "enemy/action/LogicActionRandMove.h"
#include "enemy/action/SoilFleeAction.h"
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "framework/run/GameGlobalParam.h"

#include <cmath>
#include "support/BuffTest.h"

#include <functional>
#include <memory>

namespace {

// Supplies the enemy registry and a floor for the units. A test may build several units, but the
// container member follows the latest one.
class LogicActionTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        // Half the box's height of 1 below zero, so that the floor's top lies at y = 0. It reaches
        // 20 units to each side of the origin.
        ground->transform()->SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(40.0f, 1.0f, 40.0f));
    }

    // A unit root with an agent and a body holding the container and the action.
    template <class Action>
    Action* Unit(Engine::GameObject*& root, const std::function<void(Action&)>& setUp = {})
    {
        root = Engine::GameObject::Create("Unit");
        Engine::AvoidanceAgent* agent = root->AddComponent<Engine::AvoidanceAgent>();
        agent->radius = 0.5f;
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform());
        // An empty function means the body is active from the start and the caller sets the fields
        // afterwards. With a setUp the body sleeps until the fields are filled, for actions that
        // need them when they wake.
        body->SetActive(!setUp);
        Action* action = body->AddComponent<Action>();
        container = body->AddComponent<Game::LogicActionContainer>();
        // The container is given its list by hand, with this action as the sole entry, so entering
        // and completion depend on nothing else.
        container->logicActions = {Engine::Ref<Game::LogicActionBase>(action)};
        if (setUp) {
            setUp(*action);
            body->SetActive(true);
        }
        return action;
    }

    // The wait is the time in seconds that the action may use. The burrow compares it with the
    // length of its own phases and refuses to start if it is too short.
    Game::LogicInfo Info(Engine::GameObject* root, float wait)
    {
        Game::LogicInfo info;
        info.gameObject = Engine::Ref<Engine::GameObject>(root);
        info.floatParam = wait;
        return info;
    }

    // Set by Unit and replaced at each call. Calls meant for an earlier unit's container must come
    // before the next Unit.
    Game::LogicActionContainer* container = nullptr;
};

// Covers both ways a wander ends before its wait of 5 seconds is used up: its moves are done, or
// no free spot can be found.
TEST_F(LogicActionTest, WanderEndsAfterItsMovesOrWhenBoxedIn)
{
    Engine::GameObject* root = nullptr;
    Game::LogicActionRandMove* wander = Unit<Game::LogicActionRandMove>(root);
    wander->rvoController = Engine::Ref<Engine::AvoidanceAgent>(root->GetComponent<Engine::AvoidanceAgent>());
    // A single move of 3 units at speed 10 takes 0.3 s, so the half second below is enough to
    // arrive. The unit starts at the origin, which makes the distance from there equal to
    // randRadius.
    wander->moveTimes = 1;
    wander->moveSpeed = 10.0f;
    wander->randRadius = 3.0f;
    ASSERT_TRUE(container->TryActionEnter(Info(root, 5.0f)));
    Seconds(0.5);
    EXPECT_NEAR(Engine::Math::Distance(root->transform()->position(), Engine::Vector3(0.0f)), 3.0f, 0.2f);
    EXPECT_TRUE(container->IsActionComplete()); // one move, no pause

    // Walls closer than the agent's radius all round: three failed picks end it at once.
    Engine::GameObject* boxed = nullptr;
    Game::LogicActionRandMove* stuck = Unit<Game::LogicActionRandMove>(boxed);
    boxed->transform()->SetPosition(Engine::Vector3(10.0f, 0.0f, 10.0f));
    stuck->rvoController = Engine::Ref<Engine::AvoidanceAgent>(boxed->GetComponent<Engine::AvoidanceAgent>());
    // Must name the layer given to the walls below, or the picks would not see them.
    stuck->obstacleLayer = Engine::LayerMask::Bit(9);
    for (const Engine::Vector3 side : {Engine::Vector3(0.6f, 0, 0), Engine::Vector3(-0.6f, 0, 0), Engine::Vector3(0, 0, 0.6f),
             Engine::Vector3(0, 0, -0.6f)}) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->SetLayer(9);
        wall->transform()->SetPosition(Engine::Vector3(10.0f, 1.0f, 10.0f) + side);
        // The wall is thin towards the unit and long across: at x = 0.6 it measures 0.2 along x
        // and 0.2 + 0.6 * 4 = 2.6 along z. The four overlap at the corners and leave no gap
        // between them.
        wall->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f, 2.0f, 0.2f) + Engine::Vector3(std::abs(side.z), 0, std::abs(side.x)) * 4.0f);
    }
    container->TryActionEnter(Info(boxed, 5.0f));
    EXPECT_TRUE(container->IsActionComplete());
    // Compared exactly, since a unit that found no spot must not have moved at all.
    EXPECT_EQ(boxed->transform()->position(), Engine::Vector3(10.0f, 0.0f, 10.0f));
}

// First an entry with too little time, which must leave the unit above ground, then a full round
// trip with no map points to choose from.
TEST_F(LogicActionTest, BurrowNeedsEnoughWaitAndStaysPutWithoutPoints)
{
    Engine::GameObject* root = nullptr;
    Game::SoilFleeAction* burrow = Unit<Game::SoilFleeAction>(root);
    Engine::GameObject* body = burrow->gameObject();
    Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
    Engine::InstancingClip in;
    in.name = "soilIn";
    in.frameCount = 15; // 0.5 s
    // Copied to keep the same frame count, so going in and coming out take half a second each.
    Engine::InstancingClip out = in;
    out.name = "soilOut";
    clips->clips = {in, out};
    body->AddComponent<EnemyAnimator>()->isAppear = false; // free to act: not stopped
    body->AddComponent<EnemyAttack>();
    // The names must match the clips above, because the time the burrow needs includes the lengths
    // of both.
    burrow->inAnimation = "soilIn";
    burrow->outAnimation = "soilOut";
    burrow->beforeToUndergroundTime = 0.2f;
    root->transform()->SetPosition(Engine::Vector3(4.0f, 0.0f, 1.0f));

    // Needs 0.5 + 0.5 + 0.2 + 0.2 = 1.4 s.
    container->TryActionEnter(Info(root, 1.3f));
    // The refusal shows in the log and in the state, which stays at Ground. The container is left
    // afterwards so that the second entry starts afresh.
    EXPECT_TRUE(log.Contains("SoilFlee.ActionEnter hasn't enough time to Enter"));
    EXPECT_EQ(burrow->state(), Game::SoilFleeAction::State::Ground);
    container->ActionLeave();

    container->TryActionEnter(Info(root, 3.0f));
    EXPECT_EQ(burrow->state(), Game::SoilFleeAction::State::BeforeToUnderground);
    // Going down takes 0.2 s of delay and 0.5 s of clip, 0.7 s in all, so at one second the unit
    // is below.
    Seconds(1.0);
    EXPECT_EQ(burrow->state(), Game::SoilFleeAction::State::Underground);
    // The layer is changed on the root, and it has to be put back on surfacing, or the unit would
    // stay on the layer it wears underground.
    EXPECT_EQ(root->layer(), Engine::LayerMask::NameToLayer("Invincible"));
    // Three seconds have now passed, the whole wait given at entry, and the clip for coming up
    // fits inside it.
    Seconds(2.0);
    EXPECT_EQ(burrow->state(), Game::SoilFleeAction::State::Ground);
    EXPECT_EQ(root->layer(), Engine::LayerMask::NameToLayer("Enemy"));
    // No map points: it came up where it went down, give or take the jitter.
    EXPECT_LT(Engine::Math::Distance(root->transform()->position(), Engine::Vector3(4.0f, 0.0f, 1.0f)), 0.5f);
}

// The container drops the action halfway, but the burrow has to finish on its own; otherwise the
// unit would be stuck underground. The map point shows that it also still picks its destination.
TEST_F(LogicActionTest, ABurrowMadeToLeaveUndergroundIsReportedAndStillResurfacesAtARoomPoint)
{
    Engine::GameObject* mapObject = Engine::GameObject::Create("Map");
    // Kept inactive until the points are assigned, so that the component wakes with them in place.
    mapObject->SetActive(false);
    Game::MapConfig* map = mapObject->AddComponent<Game::MapConfig>();
    Game::MapConfig::MapPoints group;
    // The key joins both numbers as 3 * 1000 + 5. The action below is given just the 5, and
    // isRoomGroupKey makes it add the part for the current room, whose roomSeqId is set to 3.
    group.groupKey = 3005; // group 5 of the room of sequence 3
    group.points = {{-6.0f, 0.0f, 6.0f}};
    map->pointConfig = std::vector<Game::MapConfig::MapPoints>{group};
    mapObject->SetActive(true);
    GameGlobalParam::getInstance()->roomParams = std::make_shared<Game::RoomParam>();
    GameGlobalParam::getInstance()->roomParams->roomSeqId = 3;

    Engine::GameObject* root = nullptr;
    Game::SoilFleeAction* burrow = Unit<Game::SoilFleeAction>(root, [](Game::SoilFleeAction& action) {
        action.pointGroupKey = 5;
        action.isRoomGroupKey = true;
        action.maxX = 100.0f;
        action.maxZ = 100.0f;
    });
    Engine::GameObject* body = burrow->gameObject();
    Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
    Engine::InstancingClip in;
    in.name = "soilIn";
    in.frameCount = 15;
    Engine::InstancingClip out = in;
    out.name = "soilOut";
    clips->clips = {in, out};
    body->AddComponent<EnemyAnimator>()->isAppear = false;
    body->AddComponent<EnemyAttack>();
    burrow->inAnimation = "soilIn";
    burrow->outAnimation = "soilOut";

    container->TryActionEnter(Info(root, 3.0f));
    Seconds(1.0);
    ASSERT_EQ(burrow->state(), Game::SoilFleeAction::State::Underground);
    // Leaving in this state is logged as invalid, yet it does not reset the burrow or bring it up
    // at once.
    container->ActionLeave();
    EXPECT_TRUE(log.Contains("SoilFlee.ActionLeave invalid in state Underground"));
    // With the first second this makes 3.5 s, past the 3 s given at entry, so the unit must be up
    // again.
    Seconds(2.5);
    EXPECT_EQ(burrow->state(), Game::SoilFleeAction::State::Ground);
    // The unit went down at the origin, about 8.5 units from this point, so being within 0.5 of it
    // cannot come from staying put.
    EXPECT_LT(Engine::Math::Distance(root->transform()->position(), Engine::Vector3(-6.0f, 0.0f, 6.0f)), 0.5f);
}

} // namespace
