/*
 * Checks two reactions to a hit: the hurt clip, which depends on the animator's state, and the
 * material swap, which depends on how hits follow one another. Both are driven by calling OnHurt
 * directly, with no registry or brain, and then letting time run.
 */
#include "enemy/anim/EnemyAnimator.h"
#include "enemy/effect/HurtAnima.h"
#include "enemy/effect/HurtBossWhite.h"
#include "enemy/effect/MaterialReplace.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

#include <memory>

namespace {

class HurtEffectTest : public TestSupport::EngineTest {};

TEST_F(HurtEffectTest, HurtClipOnlyWhenFreeToReactAndItsEndRaisesTheStateChange)
{
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    Engine::AnimationInstancing* clips = body->AddComponent<Engine::AnimationInstancing>();
    Engine::InstancingClip hurt;
    hurt.name = "hurt01";
    // Nine frames lasting 0.3 s means 30 frames a second, so the checks at 0.2 s and 0.4 s fall on
    // either side of the end.
    hurt.frameCount = 9; // 0.3 s
    clips->clips = {hurt};
    EnemyAnimator* animator = body->AddComponent<EnemyAnimator>();
    animator->isAppear = false;
    Game::HurtAnima* reaction = body->AddComponent<Game::HurtAnima>();
    reaction->animator = Engine::Ref<EnemyAnimator>(animator);
    int changes = 0;
    animator->onStateChange.Add([&changes] { ++changes; });

    animator->isAttack(true);
    reaction->OnHurt(nullptr);
    EXPECT_FALSE(animator->isHurt()); // in the middle of an attack
    animator->isAttackWait(true);
    reaction->OnHurt(nullptr);
    EXPECT_TRUE(animator->isHurt()); // waiting between attacks
    Seconds(0.2);
    EXPECT_TRUE(animator->isHurt());
    Seconds(0.2);
    EXPECT_FALSE(animator->isHurt());
    // The count covers the whole test, so the refused hit must not have raised the event either.
    EXPECT_EQ(changes, 1);
}

TEST_F(HurtEffectTest, MaterialSwapsExtendPerHitButABossSwapRestarts)
{
    auto ori = std::make_unique<Engine::Material>();
    auto white = std::make_unique<Engine::Material>();
    struct Case {
        bool boss;
        // The plain swap adds lastTime per hit: 3 x 1 = 3.0 s. The boss swap starts over at each
        // hit, so the last one, at 0.2 s, ends it at 1.2 s.
        double swappedFor; // three hits 0.1 s apart with lastTime 1
    };
    for (const Case c : {Case{false, 3.0}, Case{true, 1.2}}) {
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        Engine::MeshRenderer* renderer = body->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials({ori.get()});
        Game::MaterialReplace* swap = c.boss ? body->AddComponent<Game::HurtBossWhite>() : body->AddComponent<Game::MaterialReplace>();
        Game::MaterialReplace::ReplaceInfo info;
        info.render = Engine::Ref<Engine::Renderer>(renderer);
        info.repMat = Engine::Ref<Engine::Material>(white.get());
        swap->repInfo = {info};
        swap->lastTime = 1.0f;
        for (int hit = 0; hit < 3; ++hit) {
            swap->OnHurt(nullptr);
            EXPECT_EQ(renderer->sharedMaterial(), white.get());
            Seconds(0.1);
        }
        // The loop has used 0.3 s, so this stops 0.1 s before the expected end: at 2.9 s or 1.1 s.
        // The next wait goes 0.1 s past it.
        Seconds(c.swappedFor - 0.3 - 0.1);
        EXPECT_EQ(renderer->sharedMaterial(), white.get()) << c.boss;
        Seconds(0.2);
        EXPECT_EQ(renderer->sharedMaterial(), ori.get()) << c.boss;
        Engine::Destroy(body);
    }
}

} // namespace
