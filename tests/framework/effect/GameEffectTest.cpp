#include "EffectTestComponents.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/QvMain.h"
#include "framework/effect/GameEffectOutSpace.h"
#include "framework/effect/GamePlayEffect.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GoPoolService.h"
#include "support/EngineTest.h"

using namespace Engine;
using EffectTests::EffectOwner;
using Game::GameEffectSpace;

namespace {

class GameEffectTest : public TestSupport::EngineTest {
protected:
    static GameObject* Template(const char* path) { return Resources::LoadTemplate(path); }
    static EffectOwner* Gunner() { return Instantiate(Template("Fx/Gunner"))->GetComponent<EffectOwner>(); }
    static const QV::GoPoolService::GoPool* SparkPool()
    {
        return QV::QvMain::Get<QV::GoPoolService>().FindPool(Template("Fx/Spark"));
    }
};

TEST_F(GameEffectTest, PooledEffectIsPlacedScaledAndReusedAfterItsLifetime)
{
    EffectOwner* owner = Gunner();
    owner->transform()->SetPosition({5, 0, 0});
    GameObject* first = owner->effect.CreateEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(5, 1, 2));
    EXPECT_EQ(first->transform()->localScale(), Vector3(4)); // the template's 2, times 2 / 1
    EXPECT_EQ(owner->effect.instanceCount(), 1);

    // Its unscaled lifetime ends it while the game is paused; it goes back to the pool.
    Time::SetTimeScale(0.0f);
    Seconds(0.45);
    EXPECT_TRUE(first->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(owner->effect.instanceCount(), 0);

    // The same instance comes back, scaled from the template again rather than compounded.
    GameObject* again = owner->effect.CreateEffect();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->localScale(), Vector3(4));
    EXPECT_EQ(SparkPool()->TotalCount, 1);
}

TEST_F(GameEffectTest, InstanceLimitHoldsUntilOneEnds)
{
    EffectOwner* owner = Gunner();
    EXPECT_NE(owner->effect.CreateEffect(), nullptr);
    Seconds(0.25);
    EXPECT_NE(owner->effect.CreateEffect(), nullptr);
    EXPECT_EQ(owner->effect.CreateEffect(), nullptr);
    EXPECT_EQ(owner->effect.instanceCount(), 2);
    Seconds(0.3); // the first one ends
    EXPECT_EQ(owner->effect.instanceCount(), 1);
    EXPECT_NE(owner->effect.CreateEffect(), nullptr);
    // Every copy of the owner counts for itself.
    EXPECT_EQ(Gunner()->effect.instanceCount(), 0);
}

TEST_F(GameEffectTest, LocalEffectEndsWithItsParentAndWorldEffectOutlivesIt)
{
    EffectOwner* owner = Gunner();
    GameEffectSpace& effect = owner->effect;
    effect.instanceAmountLimit = 0;
    effect.usePoolCache = false;
    GameObject* burst = effect.CreateEffect(); // world space: no parent
    effect.posSpace = GameEffectSpace::EffectPosition::Pos_LocalSpace;
    GameObject* spark = effect.CreateEffect();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform()->parent(), owner->transform()->Find("Muzzle"));
    EXPECT_EQ(spark->transform()->localPosition(), Vector3(0));
    EXPECT_EQ(effect.instanceCount(), 2);

    GameObject* muzzle = owner->transform()->Find("Muzzle")->gameObject();
    const Ref<GameObject> sparkRef(spark);
    Destroy(muzzle);
    EXPECT_FALSE(sparkRef);
    EXPECT_EQ(effect.instanceCount(), 1); // counted down at once
    const Ref<GameObject> burstRef(burst);
    Seconds(0.3);
    EXPECT_TRUE(burstRef);
    Seconds(0.3);
    EXPECT_FALSE(burstRef); // not pooled: destroyed at its end
    EXPECT_EQ(effect.instanceCount(), 0);
}

TEST_F(GameEffectTest, EffectEndingAfterItsOwnerIsGoneTouchesNoOtherOwner)
{
    // The owner goes (its storage freed) while its effect plays on in world space.
    EffectOwner* doomed = Gunner();
    GameObject* orphan = doomed->effect.CreateEffect();
    Destroy(doomed->gameObject());
    Frames(1);

    // A pooled owner, given back and fetched again while its effects play, keeps its count.
    GameObject* gunner = Template("Fx/Gunner");
    EffectOwner* reused = Utility::GameObjectPool::Fetch(gunner)->GetComponent<EffectOwner>();
    ASSERT_NE(reused->effect.CreateEffect(), nullptr);
    Utility::GameObjectPool::Return(reused->gameObject());
    EXPECT_EQ(Utility::GameObjectPool::Fetch(gunner)->GetComponent<EffectOwner>(), reused);
    ASSERT_NE(reused->effect.CreateEffect(), nullptr);
    EXPECT_EQ(reused->effect.instanceCount(), 2);

    Seconds(0.55); // the orphan and both of the reused owner's effects end
    EXPECT_FALSE(orphan->activeSelf());
    EXPECT_EQ(reused->effect.instanceCount(), 0);
    EXPECT_NE(reused->effect.CreateEffect(), nullptr);
    EXPECT_NE(reused->effect.CreateEffect(), nullptr);
    EXPECT_EQ(reused->effect.CreateEffect(), nullptr);
}

TEST_F(GameEffectTest, GroupsPlayTheirSoundAndSetOffBombs)
{
    EffectOwner* owner = Gunner();
    AudioSource::ClearHistory();
    Game::GameShootEffect soundOnly;
    soundOnly.shootAudio = owner->GetComponent<AudioSource>();
    soundOnly.Play();
    ASSERT_EQ(AudioSource::history().size(), 1u);
    EXPECT_EQ(AudioSource::history()[0].clip, "Hit");

    // A bomb on the template goes off once per created instance, its own group first.
    Game::GamePlayEffect group;
    group.shootEffects.resize(2);
    for (auto& e : group.shootEffects) {
        e.prefab = Template("Fx/Bomb");
        e.usePoolCache = false;
    }
    group.Play(owner->transform());
    std::vector<EffectTests::ProbeBomb*> bombs;
    owner->gameObject()->GetComponentsInChildren(bombs);
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[0]->bombs, 1);
    EXPECT_EQ(bombs[1]->bombs, 1);
    EXPECT_EQ(bombs[0]->transform()->childCount(), 1); // its spark, placed under the bomb
}

} // namespace
