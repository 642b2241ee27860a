#include "engine/audio/AudioSource.h"
#include "framework/effect/GameShootEffect.h"
#include "support/EngineTest.h"

using namespace Engine;
using Game::GameEffectSpace;

namespace {

// The demo's effect templates, played through descriptors as the battle's components will.
class DemoEffectsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }
    static GameEffectSpace Describe(const char* path, Transform* at, bool world, bool pooled, int limit, float life)
    {
        GameEffectSpace e;
        e.prefab = Resources::LoadTemplate(path);
        e.playTransform = at;
        e.posSpace = world ? GameEffectSpace::EffectPosition::Pos_WorldSpace : GameEffectSpace::EffectPosition::Pos_LocalSpace;
        e.usePoolCache = pooled;
        e.instanceAmountLimit = limit;
        e.playDuration = life;
        return e;
    }
};

TEST_F(DemoEffectsTest, EachKindOfDemoEffectPlaysThroughItsDescriptor)
{
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({2, 0, 3});
    Game::GameShootEffect shot;
    shot.shootEffects = {Describe("Effects/HitSpark", hero->transform(), true, true, 3, 0.3f),
        Describe("Effects/MuzzleFlash", hero->transform(), false, true, 0, 0.1f),
        Describe("Effects/DeathBurst", hero->transform(), true, false, 0, 5.0f)};
    for (int i = 0; i < 4; ++i) {
        shot.Play();
    }
    // Sparks are capped at three; flashes ride on the hero; bursts stay where they began.
    EXPECT_EQ(shot.shootEffects[0].instanceCount(), 3);
    EXPECT_EQ(shot.shootEffects[1].instanceCount(), 4);
    EXPECT_EQ(hero->transform()->childCount(), 4);
    EXPECT_EQ(shot.shootEffects[2].instanceCount(), 4);

    Frames(1); // the flashes take their rotation before their first frame
    hero->transform()->SetPosition({0, 0, 0});
    hero->transform()->SetEulerAngles({0, 90, 0});
    Seconds(0.05);
    const Transform* flash = hero->transform()->GetChild(0);
    EXPECT_EQ(flash->position(), Vector3(0));
    EXPECT_NEAR(flash->eulerAngles().y, 0.0f, 1e-3f); // its rotation is locked

    // A burst ends itself once its particles are over, before its own lifetime, and is counted down.
    Seconds(1.5);
    EXPECT_EQ(shot.shootEffects[0].instanceCount(), 0);
    EXPECT_EQ(shot.shootEffects[1].instanceCount(), 0);
    EXPECT_EQ(shot.shootEffects[2].instanceCount(), 0);
    EXPECT_EQ(GameObject::Find("DeathBurst(Clone)"), nullptr);
}

} // namespace
