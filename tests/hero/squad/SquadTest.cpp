/*
 * Runs the squad as a player would, with touches on the stick and simulated frames, and checks
 * where the heroes end up. SetUp fills the roster first and then creates the PlayerController,
 * whose start-up spawns one hero per roster entry. The tests then steer with Drag or call the
 * squad directly, and compare positions taken before and after. Heroes are matched by template id,
 * which is also the key of their slot on the squad's circle.
 */
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/BoxCollider.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "support/EngineTest.h"

#include <map>

using namespace Engine;

namespace {

// The demo squad of three spawned from the roster by the squad start-up.
class SquadTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        PlayerManager& roster = *PlayerManager::getInstance();
        roster.GatherEmptyPlayers();
        for (int id = 1; id <= 3; ++id) {
            Game::PlayerData data;
            data.tmplId = id;
            data.maxHp = 100;
            roster.AddPlayer(Game::PlayerInfo::Create(data, true));
        }
        // The roster has to be filled before this, since the spawned squad is built from it. The
        // single frame lets the start-up run before a test reads activePlayers.
        squad = GameObject::Create("Squad")->AddComponent<PlayerController>();
        Frames(1);
    }

    // Keyed by template id, so two snapshots can be compared hero by hero whatever the order of
    // activePlayers.
    std::map<int, Vector3> Positions() const
    {
        std::map<int, Vector3> out;
        for (const auto& p : squad->activePlayers) {
            out[p->GetComponent<Game::PlayerCtrl>()->logic.info->tmplId] = p->transform()->position();
        }
        return out;
    }

    // Presses at (540, 960), gives that press a frame of its own so it becomes the origin of the
    // drag, then moves the finger. The finger is still down on return, so a test that wants the
    // squad to stop must lift it itself.
    void Drag(Vector2 to, double seconds)
    {
        Input::TouchDown(0, {540, 960});
        Frames(1);
        Input::TouchMove(0, to);
        Seconds(seconds);
    }

    PlayerController* squad = nullptr;
};

TEST_F(SquadTest, SpawnsTheRosterOnItsCircleAndFollowsTheStick)
{
    ASSERT_EQ(squad->activePlayers.size(), 3u);
    // Neighbours on a circle of three sit 2 * r * sin(pi / 3) apart. With r = 0.65 / 0.866, about
    // 0.75, that is 1.3, or twice 0.65.
    EXPECT_NEAR(squad->playerMoveRadius, 0.65f / std::sin(3.14159265f / 3.0f), 1e-4f);
    const auto start = Positions();
    for (const auto& [id, pos] : start) {
        EXPECT_NEAR(Math::Distance(pos, squad->GetPlayerMoveWish(id)), 0.0f, 0.02f) << id;
        EXPECT_NEAR(Math::Distance(pos, squad->playerMoveCenter), squad->playerMoveRadius, 0.02f) << id;
    }

    Drag({840, 960}, 1.0);
    EXPECT_TRUE(squad->isMoving);
    EXPECT_NEAR(squad->moveDirection.x, 1.0f, 1e-4f);
    const auto moved = Positions();
    for (const auto& [id, pos] : moved) {
        // Nobody attacks, so the squad runs at twice its speed: about 30 units a second.
        EXPECT_GT(pos.x - start.at(id).x, 20.0f) << id;
        EXPECT_NEAR(pos.y, start.at(id).y, 1e-4f) << id;
    }
    EXPECT_GT(squad->playerMoveCenter.x, 20.0f);

    // On release only the lead walks on; the others halt where they are.
    Input::TouchUp(0);
    Frames(2);
    EXPECT_FALSE(squad->isMoving);
    const Engine::GameObject* lead = squad->assemblePlayer.get();
    ASSERT_NE(lead, nullptr);
    // Taken after the stop has been processed, so the exact comparison below shows that the others
    // do not drift at all during the next half second.
    const auto released = Positions();
    Seconds(0.5);
    for (const auto& [id, pos] : Positions()) {
        if (id != lead->GetComponent<Game::PlayerCtrl>()->logic.info->tmplId) {
            EXPECT_EQ(pos, released.at(id)) << id;
        }
    }
}

TEST_F(SquadTest, AWallStopsTheHeroesBySliding)
{
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({6.0f, 0.0f, 0.0f});
    // One unit wide around x = 6, so the near face is at 5.5, the bound checked below. It reaches
    // from z = -20 to 20, too long to walk around in this time.
    wall->AddComponent<BoxCollider>()->SetSize({1.0f, 4.0f, 40.0f});
    // The finger moves 300 right and 140 up. The blocked part is the one along x; the part along z
    // has to survive, which the z check below tells apart from a dead stop.
    Drag({840, 1100}, 1.5); // right and a little up: along the wall after hitting it
    for (const auto& [id, pos] : Positions()) {
        EXPECT_LT(pos.x, 5.5f) << id;
        EXPECT_GT(pos.z, 2.0f) << id;
    }
}

TEST_F(SquadTest, PlacingAnAgentHeroOnItsSlotStopsItShortOfAWall)
{
    // Behind the squad and across a wall from every slot.
    GameObject* hero = squad->activePlayers[1].get();
    hero->AddComponent<AvoidanceAgent>()->radius = 0.5f;
    // Copied, so the bounds below stay put whatever the placing does to the squad's centre.
    const Vector3 c = squad->playerMoveCenter;
    hero->transform()->SetPosition(c + Vector3(4.0f, 0.0f, -3.0f));
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(9);
    wall->transform()->SetPosition(c + Vector3(2.0f, 1.0f, 0.0f));
    wall->AddComponent<BoxCollider>()->SetSize({0.2f, 4.0f, 40.0f});
    // The mask is a set of layer bits and must match the wall's layer 9, or the wall would not
    // count as an obstacle.
    squad->obstacleLayer = 1 << 9;
    squad->InitPlayerToWish();
    const Vector3 placed = hero->transform()->position();
    // The wall is 0.2 wide around c.x + 2, so its far face is at c.x + 2.1. An agent of radius 0.5
    // touching it stands near c.x + 2.6, inside the window checked here.
    EXPECT_GT(placed.x, c.x + 2.1f);
    EXPECT_LT(placed.x, c.x + 2.7f);
    EXPECT_FLOAT_EQ(placed.y, squad->GetPlayerMoveWish(hero->GetComponent<Game::PlayerCtrl>()->logic.info->tmplId).y);

    // Without an agent it goes straight to its slot.
    GameObject* other = squad->activePlayers[2].get();
    other->transform()->SetPosition(c + Vector3(4.0f, 0.0f, -3.0f));
    squad->InitPlayerToWish();
    // The slots lie within about 0.75 of the centre, so being left of the wall's middle means this
    // hero crossed it.
    EXPECT_LT(other->transform()->position().x, c.x + 2.0f);
}

TEST_F(SquadTest, TheCountedLockStopsTheBattleAndTheStick)
{
    squad->DoGameLock();
    squad->DoGameLock();
    // Two locks and one unlock leave a count of one, so the game stays frozen until the second
    // unlock.
    squad->DoGameUnlock();
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const Vector3 lead = squad->assemblePlayer->transform()->position();
    Drag({840, 960}, 0.5);
    EXPECT_FALSE(squad->isMoving);
    EXPECT_EQ(squad->assemblePlayer->transform()->position(), lead);
    squad->DoGameUnlock();
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The finger still down starts a new drag once the stick is free again.
    Frames(1);
    // Drag left the finger down at x = 840. The new drag starts from there, so moving on to 1000
    // steers right again.
    Input::TouchMove(0, {1000, 960});
    Seconds(0.5);
    EXPECT_TRUE(squad->isMoving);
    EXPECT_GT(squad->assemblePlayer->transform()->position().x, lead.x + 5.0f);
}

} // namespace
