/*
 * Throws grenades and spider bullets and checks where they land, what their blasts hit and what
 * they release. A grenade flies an arc to its aim point and blasts there through a prefab; a
 * spider bullet either blasts at once or leaves an area that hits several times. The helpers build
 * templates and fetch bullets, and WithRelease adds a second grenade that the first one launches
 * at its blast. Each test then calls Shoot, runs Steps and reads the recorded hits.
 */
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/bomb/BoomReturn.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/SpiderBullet.h"
#include "hero/bullet/ThrowBullet.h"
#include "hero/bulleteffect/Dot.h"
#include "support/BulletTest.h"
#include "support/ShotAdjust.h"

using Engine::Vector3;

namespace {

class ThrowBulletTest : public TestSupport::BulletTest {
protected:
    void SetUp() override
    {
        BulletTest::SetUp();
        _blast = Template({{"name", "Blast"},
            {"components", {{{"type", "BulletEffectBoom"}, {"boomRadius", 2}, {"boomDurationTime", 0.5}}}}});
        _marker = Template({{"name", "Marker"}});
    }

    // The blast and marker prefabs go onto the template before Fetch, so the fetched grenade
    // already has them when Shoot runs.
    ThrowBullet* Throw(Engine::Json fields)
    {
        fields["type"] = "ThrowBullet";
        fields["obstacleLayer"] = 1 << kObstacleLayer;
        Engine::GameObject* tmpl = Template({{"name", "Grenade"},
            {"components", {fields, {{"type", "Engine.SphereCollider"}, {"radius", 0.2}, {"isTrigger", true}}}}});
        auto* kind = tmpl->GetComponent<ThrowBullet>();
        kind->boomPrefab = _blast;
        kind->targetWarnPrefab = _marker;
        return Fetch<ThrowBullet>(tmpl);
    }

    // A grenade that releases a second one from a child at its blast.
    ThrowBullet* WithRelease(ThrowBullet::GroundCreateBullet entry)
    {
        Engine::GameObject* inner = Template({{"name", "Inner"}, {"components", {{{"type", "ThrowBullet"}, {"speed", 6}}}}});
        inner->GetComponent<ThrowBullet>()->boomPrefab = _blast;
        ThrowBullet* b = Throw({{"speed", 6}});
        Engine::GameObject* child = Engine::GameObject::Create("Fire");
        child->transform()->SetParent(b->transform(), false);
        entry.bulletPrefab = inner;
        entry.fireTransform = child->transform();
        // The entry goes on the fetched grenade, not on its template, because its fire point is a
        // child of that one grenade and moves with it.
        b->boomCreateBullet = {entry};
        return b;
    }

    Engine::GameObject* _blast = nullptr;
    Engine::GameObject* _marker = nullptr;
};

TEST_F(ThrowBulletTest, LandsWhereItsMarkerWasAndBlastsThere)
{
    // About 1.1 units from the landing point, inside the blast radius of 2. The other enemy is
    // more than 3 away, so a hit on it could come only from touching it in flight.
    Engine::GameObject* enemy = Enemy(Vector3(6, 0.5f, 1));
    Engine::GameObject* passed = Enemy(Vector3(3, 1.5f, 0)); // on the arc, passed through
    ThrowBullet* b = Throw({{"speed", 6}, {"skipTarget", true}});
    const Vector3 aim(6, 0, 0);
    b->Shoot(nullptr, Vector3(0, 1, 0), Vector3(1, 0, 0), nullptr, aim, 30.0f, Check(), Damage(), nullptr);
    Engine::GameObject* marker = b->targetWarn();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), aim);
    // Six units at speed 6 take about a second. These steps end near the middle of the flight, and
    // the 40 after them run past its end.
    Steps(25);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_GT(b->transform()->position().y, 1.0f); // on the arc
    Steps(40);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(HitsOn(passed), 0);
    EXPECT_EQ(HitsOn(enemy), 1); // the blast at the landing point
    // The bullet's transform keeps its last place after the bullet is switched off, so the landing
    // point can still be read.
    EXPECT_LT(Engine::Math::Distance(b->transform()->position(), aim), 0.2f);
}

TEST_F(ThrowBulletTest, AimedAtItsMuzzleItBlastsInTheFirstFrameAndAWallStopsItWithoutBlast)
{
    Engine::GameObject* enemy = Enemy(Vector3(1, 0.5f, 0));
    ThrowBullet* b = Throw({{"speed", 6}});
    // Aim and muzzle are the same point, so the flight has no length. It must end in a blast in
    // the first frame, which reaches the enemy 1 unit away.
    b->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(0, 0.5f, 0), 30.0f, Check(), Damage(),
        nullptr);
    Steps(1);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(enemy), 1);

    // Fills x from -3.25 to -2.75 and reaches up to y = 4, so the arc toward x = -6 runs into it
    // instead of passing over.
    Wall(Vector3(-3, 1, 0), Vector3(0.5f, 6, 6));
    Engine::GameObject* beyond = Enemy(Vector3(-6, 0.5f, 0));
    ThrowBullet* walled = Throw({{"speed", 6}});
    walled->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(-1, 0, 0), nullptr, Vector3(-6, 0, 0), 30.0f, Check(),
        Damage(), nullptr);
    // Taken right after Shoot, while the grenade is in flight, to check later that a flight cut
    // short also removes its marker.
    Engine::GameObject* marker = walled->targetWarn();
    Steps(60);
    EXPECT_FALSE(walled->gameObject()->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(HitsOn(beyond), 0);
    EXPECT_EQ(HitsOn(enemy), 1);
}

TEST_F(ThrowBulletTest, ReleasedBulletsCarryNoShotModifiers)
{
    // The released grenade is handed no record.
    ThrowBullet::GroundCreateBullet entry;
    entry.damageRatio = 0.5f;
    ThrowBullet* b = WithRelease(entry);
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->accuracy = 7;
    Engine::GameObject* enemy = Enemy(Vector3(1, 0.5f, 0));
    b->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(0, 0.5f, 0), 30.0f, Check(), Damage(),
        shot);
    Steps(3);
    // The grenade's blast carries the shot's accuracy; the released one's (half damage), none.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(HitsOn(enemy), 2);
    EXPECT_EQ(hits[0].accuracy, 7);
    EXPECT_FLOAT_EQ(hits[0].damage, 30.0f);
    EXPECT_EQ(hits[1].accuracy, 0);
    EXPECT_FLOAT_EQ(hits[1].damage, 15.0f);
}

TEST_F(ThrowBulletTest, AnAdjusterMovesWhereAReleasedBulletLands)
{
    // The adjuster is a component, so it needs an object of its own to sit on.
    auto* adjust = Engine::GameObject::Create("Adjust")->AddComponent<TestSupport::ShotAdjust>();
    adjust->aimOffset = Vector3(0, 0, 6);
    ThrowBullet::GroundCreateBullet entry;
    entry.posCaculate = adjust;
    ThrowBullet* b = WithRelease(entry);
    // Six units from the first blast, whose radius is 2; a hit here has to come from the released
    // grenade.
    Engine::GameObject* far = Enemy(Vector3(0, 0.5f, 6));
    // Aimed at its own muzzle the grenade blasts at once, out of the far enemy's reach; the
    // released one flies on to the moved aim.
    b->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(0, 0.5f, 0), 30.0f, Check(), Damage(),
        nullptr);
    Steps(3);
    // One call for one released bullet.
    EXPECT_EQ(adjust->calls, 1);
    EXPECT_EQ(HitsOn(far), 0);
    // The released grenade covers its 6 units at speed 6 in about a second, well within these
    // steps.
    Steps(150);
    EXPECT_EQ(HitsOn(far), 1);
}

class SpiderBulletTest : public TestSupport::BulletTest {
protected:
    // A dotCount of 0 makes the bullet blast at once; a higher one replaces the blast with that
    // many hits, 0.1 s apart.
    SpiderBullet* Spider(int dotCount, float boomRadius)
    {
        // The web's particles outlast its lingering hits.
        Engine::GameObject* effect = Template({{"name", "Web"},
            {"components", {{{"type", "BoomReturn"}}, {{"type", "Dot"}}}},
            {"children", {{{"name", "Fx"},
                {"components", {{{"type", "Engine.ParticleSystem"}, {"duration", 1}, {"loop", false}}}}}}}});
        Engine::GameObject* tmpl = Template({{"name", "Spider"},
            {"components", {{{"type", "SpiderBullet"}, {"speed", 10}, {"dotCount", dotCount}, {"dotInterval", 0.1},
                               {"boomRadius", boomRadius}, {"obstacleLayer", 1 << kObstacleLayer}}}}});
        auto* kind = tmpl->GetComponent<SpiderBullet>();
        kind->boomEffect = effect;
        return Fetch<SpiderBullet>(tmpl);
    }
};

TEST_F(SpiderBulletTest, LingeringDamageInsteadOfAnImmediateBlast)
{
    Engine::GameObject* enemy = Enemy(Vector3(4, 0.5f, 0));
    SpiderBullet* spider = Spider(3, 2.0f);
    spider->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(4, 0.5f, 0), 20.0f, Check(),
        Damage(), nullptr);
    // 4 units at 10 a second.
    for (int i = 0; i < 40 && spider->gameObject()->activeSelf(); ++i) {
        Steps(1);
    }
    // The loop stops in the very step in which the bullet ends. A fixed number of steps could run
    // into the lingering hits and spoil the check for zero that follows.
    EXPECT_FALSE(spider->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(enemy), 0);
    // Three hits 0.1 s apart need about 0.3 s, and 30 steps leave room for them.
    Steps(30);
    EXPECT_EQ(HitsOn(enemy), 3);
}

TEST_F(SpiderBulletTest, ABlastWithNothingAroundReleasesNothing)
{
    Engine::GameObject* released = Template({{"name", "Released"}, {"components", {{{"type", "ThrowBullet"}}}}});
    // The bullet with nobody near must come first: the pool's entry for the released template
    // would remain from the other shot and hide the difference.
    SpiderBullet* lonely = Spider(0, 2.0f);
    lonely->boomCreateBullet = released;
    lonely->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(-4, 0.5f, 0), 20.0f, Check(),
        Damage(), nullptr);
    Steps(25);
    EXPECT_FALSE(lonely->gameObject()->activeSelf());
    // The pool has an entry for a template once a copy has been asked for, so a missing entry
    // means that nothing was released.
    EXPECT_EQ(Utility::GameObjectPool::GetObjectRuleInfo().count(released->GetInstanceID()), 0u);

    Engine::GameObject* enemy = Enemy(Vector3(4, 0.5f, 0));
    SpiderBullet* spider = Spider(0, 2.0f);
    spider->boomCreateBullet = released;
    spider->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(1, 0, 0), nullptr, Vector3(4, 0.5f, 0), 20.0f, Check(),
        Damage(), nullptr);
    Steps(25);
    EXPECT_EQ(HitsOn(enemy), 1);
    // Counts the template's entry in the map, which is 0 or 1, and not how many bullets were
    // released.
    EXPECT_EQ(Utility::GameObjectPool::GetObjectRuleInfo().count(released->GetInstanceID()), 1u);
}

} // namespace
