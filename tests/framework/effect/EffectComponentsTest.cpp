/*
 * Checks three effect helpers in running frames: one destroys an object when its particles are
 * done, one holds a transform against its parent, and one adds a prefab's baked lighting to the
 * scene's. The last two read their settings when activated, so their objects are built inactive
 * and switched on once the fields are set.
 */
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "framework/effect/AutoDestroyParticle.h"
#include "framework/effect/GameLockTransform.h"
#include "framework/effect/PrefabLightMap.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class EffectComponentsTest : public TestSupport::EngineTest {};

TEST_F(EffectComponentsTest, ParticleEffectGoesWhenItsLastSystemStops)
{
    // The blast's own system runs 1 s, its sparks 0.5 s late for 2 s.
    const Ref<GameObject> blast(Instantiate(Resources::LoadTemplate("Fx/Blast")));
    blast->AddComponent<AutoDestroyParticle>();
    // The sparks end last, at 0.5 + 2 = 2.5 s, so the checks fall just before and just after, at
    // 2.4 s and 2.6 s.
    Seconds(2.4);
    EXPECT_TRUE(blast);
    Seconds(0.2);
    EXPECT_FALSE(blast);
    // With no system at all it goes in its first frame.
    const Ref<GameObject> empty(GameObject::Create("Empty"));
    empty->AddComponent<AutoDestroyParticle>();
    Frames(1);
    EXPECT_FALSE(empty);
}

TEST_F(EffectComponentsTest, LockedTransformStaysWhileItsParentMovesAndCancelsItsScale)
{
    GameObject* owner = GameObject::Create("Owner");
    GameObject* ring = GameObject::Create("Ring");
    ring->transform()->SetParent(owner->transform());
    ring->transform()->SetPosition({1, 0, 0});
    ring->SetActive(false);
    auto* lock = ring->AddComponent<Utility::GameLockTransform>();
    lock->lockRotation = true;
    lock->localPosition = true;
    lock->isStartFromWorldSpace = true;
    lock->isWorldSpace = true;
    lock->scaleRejectNode = owner->transform();
    lock->rejectScale = Vector3(1, 0, 1);
    ring->SetActive(true);
    Frames(1);

    // An ordinary child would be carried along by this move and turn; the lock must keep the ring
    // at its world position (1, 0, 0) with no rotation.
    owner->transform()->SetPosition({0, 0, 5});
    owner->transform()->SetEulerAngles({0, 90, 0});
    owner->transform()->SetLocalScale({2, 3, 4});
    Seconds(0.05);
    const Vector3 p = ring->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_NEAR(ring->transform()->eulerAngles().y, 0.0f, 1e-3f);
    // Axes marked 1 are divided by the owner's scale, giving 1 / 2 = 0.5 for x and 1 / 4 = 0.25
    // for z. The y axis is marked 0 and keeps 1, although the owner's y scale is 3.
    EXPECT_EQ(ring->transform()->localScale(), Vector3(0.5f, 1.0f, 0.25f));
}

TEST_F(EffectComponentsTest, BakedLightingIsAppendedForEveryInstance)
{
    // Two maps are already in the list, so the room's own are appended behind them and its local
    // index 1 becomes 2 + 1 = 3.
    LightmapSettings::lightmaps().assign(2, LightmapData{});
    GameObject* room = GameObject::Create("Room");
    room->SetActive(false);
    auto* renderer = room->AddComponent<MeshRenderer>();
    auto* light = room->AddComponent<Light>();
    auto* baked = room->AddComponent<PrefabLightMap>();
    baked->rendererInfos = {{renderer, 1, Vector4(0.5f, 0.5f, 0, 0)}};
    baked->lightmaps.resize(2);
    baked->lightInfos = {{light, true, 2}};
    room->SetActive(true);
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 4u);
    EXPECT_EQ(renderer->lightmapIndex, 3);
    EXPECT_EQ(renderer->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0, 0));
    EXPECT_TRUE(light->bakingOutput.isBaked);
    EXPECT_EQ(light->bakingOutput.lightmapBakeType, 2);

    // The copy does not share the first room's maps; it appends two of its own, taking the list
    // from 4 to 6.
    Instantiate(room);
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 6u);
    PrefabLightMap::PrintLightInfo(room);
    EXPECT_TRUE(log.Contains("Room: isBaked=True, lightmapBakeType=2, mixedLightingMode=0"));
}

} // namespace
