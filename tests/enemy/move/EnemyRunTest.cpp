/*
 * Moves enemies that have a target finder and a mover but no brain across a small walled ground.
 * The fixture lays the ground, a wall and a path grid, and Walker builds an enemy as a root with a
 * body under it. The components sit on both, but the root is what travels, so positions are read
 * through At. One test lets the enemies find their own way to a hero, the other pushes them with a
 * knock-back.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/pathfinding/PathSeeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "support/BuffTest.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kWallLayer = 9;

class EnemyRunTest : public TestSupport::BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        // The registry and the path grid each hold their own mask, and both must name the wall's
        // layer.
        registry->collisionMask = Engine::LayerMask::Bit(kWallLayer);
        Box("Ground", {0, -0.5f, 0}, {30, 1, 30}, 0);
        // A wall across z = 0 from x = -4 to 4: the way to the far side goes round an end.
        Box("Wall", {0, 1, 0}, {8, 2, 1}, kWallLayer);
        Engine::PathFinder* finder = Engine::GameObject::Create("Paths")->AddComponent<Engine::PathFinder>();
        Engine::GridGraphSettings grid;
        grid.width = 30;
        grid.depth = 30;
        grid.obstacleMask = Engine::LayerMask::Bit(kWallLayer);
        grid.collisionRadius = 0.4f;
        // The graph is added after the boxes, so the wall is already standing when the grid comes
        // to exist.
        finder->AddGraph(grid);
    }

    static void Box(const char* name, Engine::Vector3 at, Engine::Vector3 size, int layer)
    {
        Engine::GameObject* box = Engine::GameObject::Create(name);
        box->SetLayer(layer);
        box->transform()->SetPosition(at);
        box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

    // An enemy body without a brain: it only chooses its target and moves.
    EnemyRun* Walker(Engine::Vector3 at)
    {
        Engine::GameObject* root = Engine::GameObject::Create("Walker");
        root->transform()->SetPosition(at);
        root->AddComponent<Engine::PathSeeker>();
        root->AddComponent<Engine::AvoidanceAgent>()->radius = 0.5f;
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        // The body stays inactive until its clips, radius and speeds are set, so nothing starts up
        // with half its settings.
        body->SetActive(false);
        body->transform()->SetParent(root->transform());
        Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
        Engine::InstancingClip idle;
        idle.name = "idle01";
        idle.frameCount = 30;
        clips->clips = {idle};
        body->AddComponent<EnemyTarget>()->vigilanceRadius = 30.0f;
        body->AddComponent<EnemyAnimator>();
        EnemyRun* run = body->AddComponent<EnemyRun>();
        run->walkSpeed = 2.0f;
        run->runSpeed = 3.0f;
        body->SetActive(true);
        return run;
    }

    // EnemyRun sits on the body, so its own transform is not the one to measure.
    static Engine::Vector3 At(const EnemyRun* run) { return run->transform()->parent()->position(); }

    EnemyController* registry = nullptr;
};

TEST_F(EnemyRunTest, TwoEnemiesWalkRoundTheWallAndPushAsideOneInTheWay)
{
    AddHero(1, 100, 100);
    heroes.back()->transform()->SetPosition(Engine::Vector3(0, 0, 6));
    std::vector<EnemyRun*> walkers = {Walker({-0.5f, 0, -6}), Walker({0.5f, 0, -6})};
    EnemyRun* bystander = Walker({0, 0, 5.5f});
    // Overrides the 30 set by Walker, so this one never sees the hero and has no reason to walk.
    bystander->GetComponent<EnemyTarget>()->vigilanceRadius = 0.0f;
    std::vector<float> widest(2, 0.0f);
    // The way round an end is about 15 units, which 720 frames leave ample time for.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        for (size_t i = 0; i < walkers.size(); ++i) {
            const Engine::Vector3 p = At(walkers[i]);
            // Keeps the farthest x reached on either side. The wall ends at 4, so a larger value
            // together with an arrival at the hero shows a detour.
            widest[i] = std::max(widest[i], std::abs(p.x));
            // Never through the wall.
            ASSERT_FALSE(std::abs(p.x) < 4.0f && std::abs(p.z) < 0.5f) << i << " at frame " << frame;
        }
    }
    for (size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_GT(widest[i], 4.0f) << i; // went round an end
        EXPECT_LT(Engine::Math::Distance(At(walkers[i]), Engine::Vector3(0, 0, 6)), 2.0f) << i;
    }
    // A third enemy that sees nobody stood where they gathered: the agents pushed it aside.
    EXPECT_GT(Engine::Math::Distance(At(bystander), Engine::Vector3(0, 0, 5.5f)), 0.5f);
}

TEST_F(EnemyRunTest, KnockBackTravelsItsDisplacementUnlessRefused)
{
    struct Case {
        bool canBeatBack;
        Engine::Vector3 from;
        Engine::Vector3 end;
        float tolerance;
    };
    const Case cases[] = {
        {true, {0, 0, -6}, {2, 0, -6}, 1e-3f},
        {false, {0, 0, -6}, {0, 0, -6}, 1e-3f},
        // Toward the wall: steps that would overlap it are refused, so it stops short.
        {true, {-2, 0, -1.5f}, {-2, 0, -1.1f}, 0.1f},
    };
    for (const Case& c : cases) {
        EnemyRun* run = Walker(c.from);
        run->canBeatBack = c.canBeatBack;
        run->directMove = true; // no target: only the knock-back moves it
        // The start picks the push: cases at z = -6 go 2 sideways, and the one at -1.5 goes 1.2
        // toward the wall. Unhindered it would end at -0.3, inside the wall, whose near face is at
        // -0.5.
        run->SetBeatBack(10.0f, c.from.z < -2.0f ? Engine::Vector3(2, 0, 0) : Engine::Vector3(0, 0, 1.2f));
        // At speed 10 a push of 2 takes 0.2 s, so it is over by now.
        Seconds(0.25);
        EXPECT_NEAR(At(run).x, c.end.x, c.tolerance);
        EXPECT_NEAR(At(run).z, c.end.z, c.tolerance);
        if (c.canBeatBack) {
            // The speed must fall back to zero even when the wall cut the travel short.
            EXPECT_EQ(run->beatBackSpeed(), 0.0f);
        }
        // Destroys the root, not just the body, so that no agent is left to push the next case's
        // walker.
        Engine::Destroy(run->transform()->parent()->gameObject());
    }
}

} // namespace
