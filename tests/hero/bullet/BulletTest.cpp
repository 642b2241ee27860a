/*
 * Flies straight and arc bullets through the physics step and checks their hits, damage and end.
 * Fire() launches a template at once, while Fetch() and Arm() split this so that a test can change
 * the instance in between. Hits collect in order in the fixture's hits list, and pierces and
 * redirects are counted in the BulletExtraInfo that bullets of one shot share, whereas rebounds
 * are counted by the bullet itself. A step lasts 0.02 s, so a speed of 50 covers one unit per
 * step, and the step counts follow from that.
 */
#include "hero/bullet/ArcBullet.h"
#include "hero/bullet/Bullet.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "support/ShotAdjust.h"
#include "support/ShotTest.h"

#include "engine/physics/Collider.h"
#include "enemy/attack/EnemyAttack.h"
#include "framework/pool/GameObjectPool.h"

#include <cmath>
#include <string>

using Engine::Vector3;

namespace {

class BulletTest : public TestSupport::ShotTest {
protected:
    // Fetched and armed by hand, for fields a test sets on the instance first.
    template <class B = Bullet>
    B* Fetch(Engine::GameObject* tmpl)
    {
        // B has to be a component that the template holds, as the result goes back to the caller
        // unchecked.
        return Utility::GameObjectPool::Fetch(tmpl)->GetComponent<B>();
    }
    void Arm(Bullet* b, const Vector3& from, const Vector3& dir, const BulletExtraInfo::Ptr& extra = nullptr)
    {
        // There is no shooter and no target, and the muzzle position doubles as the aim point. The
        // base damage of 10000 makes a reduction in ten-thousandths readable directly from the
        // recorded hit.
        b->Shoot(nullptr, from, dir, nullptr, from, 10000.0f, EnemyCheck(), Recorder(), extra);
    }
    static Engine::GameObject* ObjectOf(const EnemyAttack& e) { return e.gameObject(); }
};

TEST_F(BulletTest, FliesLevelOnThePhysicsStepUntilItsLifetimeEnds)
{
    // The direction tips down by 45 degrees, yet the full speed goes into the plane: 10 * 0.02 =
    // 0.2 units along z after one step.
    Bullet* b = Fire(BulletTemplate(10.0f, R"("maxDurationTime": 0.5)"), Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, -1.0f, 1.0f));
    Steps(1);
    // The downward part is dropped, the speed is whole.
    EXPECT_FLOAT_EQ(b->transform()->position().y, 0.5f);
    EXPECT_NEAR(b->transform()->position().z, 0.2f, 1e-5f);
    // 24 steps are 0.48 s, just short of the 0.5 s lifetime; three more make 0.54 s.
    Steps(23);
    EXPECT_TRUE(b->isFlying());
    Steps(3);
    EXPECT_FALSE(b->isFlying());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // The lifetime caps the distance at 10 * 0.5 = 5 units, with a little room for rounding.
    EXPECT_LE(b->transform()->position().z, 5.0f + 1e-4f);
    EXPECT_TRUE(hits.empty());
}

TEST_F(BulletTest, PiercesSpendTheShotsSharedBudgetWithReducedDamage)
{
    const EnemyAttack& a = AddTarget(Vector3(0.0f, 0.5f, 2.0f));
    const EnemyAttack& b = AddTarget(Vector3(0.0f, 0.5f, 4.0f));
    const EnemyAttack& c = AddTarget(Vector3(0.0f, 0.5f, 6.0f));
    Engine::GameObject* tmpl = BulletTemplate(50.0f);
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    // Two pierces allow three hits: the bullet passes through the first two targets and ends at
    // the third.
    shot->throwAmount = 2;
    shot->throwDamageReductionId = 1; // [2000, 4000, 5000]
    shot->accuracy = 7;
    shot->style = 1;

    Bullet* first = Fire(tmpl, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), shot);
    Steps(8);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].target, ObjectOf(a));
    EXPECT_EQ(hits[1].target, ObjectOf(b));
    EXPECT_EQ(hits[2].target, ObjectOf(c));
    EXPECT_FLOAT_EQ(hits[0].damage, 10000.0f);
    // Each reduction is taken from the full damage and does not compound: 10000 less 20% is 8000,
    // then 10000 less 40% is 6000, where compounding would give 4800.
    EXPECT_FLOAT_EQ(hits[1].damage, 8000.0f);
    EXPECT_FLOAT_EQ(hits[2].damage, 6000.0f);
    EXPECT_EQ(hits[2].accuracy, 7);
    EXPECT_EQ(hits[2].style, 1);
    EXPECT_FALSE(first->isFlying());

    // Another bullet of the same shot finds the budget spent and ends at its first target.
    Bullet* second = Fire(tmpl, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), shot);
    Steps(8);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[3].target, ObjectOf(a));
    EXPECT_FALSE(second->isFlying());
    // The hit that ended the second bullet did not raise the count past the budget.
    EXPECT_EQ(shot->throwTickCount, 2);

    // Without modifiers: accuracy and style 0, and the first hit ends the bullet.
    hits.clear();
    Bullet* plain = Fire(tmpl, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    Steps(8);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].accuracy, 0);
    EXPECT_EQ(hits[0].style, 0);
    EXPECT_FALSE(plain->isFlying());
}

TEST_F(BulletTest, TheTargetHitLastIsNotHitAgainInARow)
{
    // The target is 5 units away and the bullet covers only 0.02 per step, so the contacts come
    // solely from the calls below.
    EnemyAttack& a = AddTarget(Vector3(0.0f, 0.5f, 5.0f));
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->throwAmount = 5;
    Bullet* b = Fire(BulletTemplate(1.0f), Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), shot);
    Engine::Collider* body = ObjectOf(a)->GetComponent<Engine::Collider>();
    // The repeated contact with the same body must neither record a hit nor use up a pierce,
    // although four are left.
    b->OnTriggerEnter(body);
    b->OnTriggerEnter(body);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(shot->throwTickCount, 1);
    EXPECT_TRUE(b->isFlying());
}

TEST_F(BulletTest, RedirectTurnsToTheNearestOtherEnemyElsePiercesOrEnds)
{
    // The other two enemies stand 3 and 5 units from the first, both within the default redirect
    // radius of 6, so the choice between them is by distance alone.
    const EnemyAttack& a = AddTarget(Vector3(0.0f, 0.5f, 2.0f));
    const EnemyAttack& near = AddTarget(Vector3(3.0f, 0.5f, 2.0f));
    AddTarget(Vector3(-5.0f, 0.5f, 2.0f));
    Engine::GameObject* tmpl = BulletTemplate(50.0f);
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->redirectAmount = 1;
    shot->redirectDamageReductionId = 1;
    Bullet* b = Fire(tmpl, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), shot);
    Steps(2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, ObjectOf(a));
    // The turn happens at the hit itself: the bullet now heads along +x towards the enemy at (3,
    // 0.5, 2).
    EXPECT_NEAR(b->shootDirection.x, 1.0f, 1e-5f);
    EXPECT_EQ(shot->redirectTickCount, 1);
    Steps(4);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].target, ObjectOf(near));
    // The second hit comes after one redirect, so the first table entry applies: 10000 less 20%.
    // With no redirect or pierce left, that hit also ends the bullet.
    EXPECT_FLOAT_EQ(hits[1].damage, 8000.0f);
    EXPECT_FALSE(b->isFlying());

    // The only enemy in reach is the one just hit: no redirect, the pierce budget is used instead.
    hits.clear();
    BulletExtraInfo::Ptr lone = BulletExtraInfoPool::Get();
    lone->redirectAmount = 1;
    // The nearest other enemy is 3 units from the one hit, outside this radius of 1.
    lone->redirectRadius = 1.0f;
    lone->throwAmount = 1;
    Bullet* c = Fire(tmpl, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), lone);
    Steps(2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(lone->redirectTickCount, 0);
    EXPECT_EQ(lone->throwTickCount, 1);
    EXPECT_TRUE(c->isFlying());
    // A pierce leaves the direction unchanged, unlike a redirect.
    EXPECT_FLOAT_EQ(c->shootDirection.z, 1.0f);
}

TEST_F(BulletTest, ReboundsOffWallsWhileEachBulletMayThenEndsThere)
{
    // The walls face each other across z = 0 and are long in x, so a bullet shot diagonally meets
    // one and then the other.
    AddWall(Vector3(0.0f, 0.5f, 3.0f), Vector3(20.0f, 2.0f, 0.2f));
    AddWall(Vector3(0.0f, 0.5f, -3.0f), Vector3(20.0f, 2.0f, 0.2f));
    BulletExtraInfo::Ptr shot = BulletExtraInfoPool::Get();
    shot->reboundAmount = 1;
    Bullet* b = Fire(BulletTemplate(20.0f), Vector3(0.0f, 0.5f, 0.0f), Vector3(1.0f, 0.0f, 1.0f), shot);
    // At speed 20 the diagonal gives about 0.28 units a step along z, so the near face at 2.9 is
    // reached within 11 steps.
    Steps(12);
    EXPECT_EQ(b->reboundCount(), 1);
    // The rebound reverses only the part of the direction that points into the wall: z flips, x
    // stays positive.
    EXPECT_GT(b->shootDirection.x, 0.0f);
    EXPECT_LT(b->shootDirection.z, 0.0f);
    EXPECT_TRUE(b->isFlying());
    // Enough steps to cross to the opposite wall, where no rebound is left; the count stays at 1
    // and the bullet ends.
    Steps(30);
    EXPECT_FALSE(b->isFlying());
    EXPECT_EQ(b->reboundCount(), 1);
}

TEST_F(BulletTest, DistanceFlownRaisesTheDamageByTheLastStepReached)
{
    Engine::GameObject* tmpl =
        BulletTemplate(50.0f, R"("disDamageAdd": [ { "flyDistance": 5, "damageAdd": 1000 }, { "flyDistance": 10, "damageAdd": 3000 } ])");
    // At one unit per step, 3 units lie below the first threshold, 7 reach the first (10000 +
    // 10%), and 12 reach the second. Only the last entry reached counts: 13000, not 14000 from
    // both.
    const struct {
        int steps;
        float damage;
    } cases[] = {{3, 10000.0f}, {7, 11000.0f}, {12, 13000.0f}};
    for (const auto& c : cases) {
        Bullet* b = Fire(tmpl, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
        Steps(c.steps);
        EXPECT_FLOAT_EQ(b->RealDamage(), c.damage) << c.steps << " units";
        // Ends this bullet by hand so that it does not fly on while the next row runs.
        b->gameObject()->SetActive(false);
    }
}

TEST_F(BulletTest, SubBulletsLeaveAtMostOncePerStep)
{
    Engine::GameObject* sub = BulletTemplate(1.0f);
    Bullet* b = Fetch(BulletTemplate(1.0f));
    b->subBulletPrefab = sub;
    // Far shorter than the 0.02 s step, so four sub-bullets would fall due in each step if the
    // number were not capped.
    b->subBulletInterval = 0.005f;
    Arm(b, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
    Steps(3);
    // Three steps release three sub-bullets, and the bullet that fired them makes the fourth.
    EXPECT_EQ(Flying().size(), 4u);

    // An adjuster on the bullet turns each sub-bullet it fires.
    auto* adjust = Engine::GameObject::Create("Adjust")->AddComponent<TestSupport::ShotAdjust>();
    Bullet* turned = Fetch(BulletTemplate(1.0f));
    turned->subBulletPrefab = sub;
    turned->subBulletInterval = 0.005f;
    turned->subBulletPosCaculate = adjust;
    Arm(turned, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
    Steps(1);
    EXPECT_EQ(adjust->calls, 1);
    const auto flying = Flying();
    // Relies on Flying() listing the newest bullet last, which is the sub-bullet just fired.
    EXPECT_NEAR(flying.back()->shootDirection.x, 1.0f, 1e-5f);
}

TEST_F(BulletTest, EndingAtAnObstacleLeavesBurstsAndReleasesBullets)
{
    AddWall(Vector3(0.0f, 0.5f, 2.0f), Vector3(20.0f, 2.0f, 0.2f));
    Engine::GameObject* burst =
        Template(R"({ "name": "Burst", "components": [ { "type": "Engine.ParticleSystem", "duration": 0.1, "loop": false } ] })");
    Engine::GameObject* released = BulletTemplate(1.0f);
    // The child named Back is turned by 180 degrees and serves as the muzzle of the released
    // bullet, which should therefore leave the wall along -z.
    Engine::GameObject* tmpl = Template(R"({ "name": "Splitter", "components": [
        { "type": "Engine.SphereCollider", "isTrigger": true, "radius": 0.1 },
        { "type": "Bullet", "speed": 20, "obstacleLayer": 512,
          "obstacleBoomCreateBullet": [ { "fireTransform": { "ref": "Back" } } ] } ],
      "children": [ { "name": "Back", "position": [0, 0, -0.5], "rotation": [0, 180, 0] } ] })");
    Bullet* b = Fetch(tmpl);
    // Both prefabs are templates created by this test, so they are set on the fetched instance,
    // and this has to happen before Arm() launches it.
    b->obstacleBombPrefabs = {burst};
    b->obstacleBoomCreateBullet[0].bulletPrefab = released;
    Arm(b, Vector3(0.0f, 0.5f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    Steps(6);
    EXPECT_FALSE(b->isFlying());
    const auto flying = Flying();
    // The splitter itself has ended, so the one bullet still flying is the released one.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_LT(flying[0]->shootDirection.z, -0.99f);
    // The pool keeps its bookkeeping under the template's instance id, not under that of the
    // fetched copy.
    ASSERT_EQ(Utility::GameObjectPool::GetObjectRuleInfo().count(burst->GetInstanceID()), 1u);
    EXPECT_EQ(Utility::GameObjectPool::GetObjectRuleInfo().at(burst->GetInstanceID())->GetUsedAmount(), 1);
    // Handed back after its particle duration, on the unscaled clock.
    Seconds(0.2);
    EXPECT_EQ(Utility::GameObjectPool::GetObjectRuleInfo().at(burst->GetInstanceID())->GetUsedAmount(), 0);
}

TEST_F(BulletTest, ArcBulletsCurveToOppositeSidesAndEndAfterTheirAngle)
{
    float sideX[2] = {0.0f, 0.0f};
    for (const bool clockwise : {true, false}) {
        Engine::GameObject* tmpl = Template(std::string(R"({ "name": "Arc", "components": [
            { "type": "Engine.SphereCollider", "isTrigger": true, "radius": 0.1 },
            { "type": "ArcBullet", "speed": 10, "radius": 2, "distance": 2, "maxAngle": 90, "clockwise": )") +
            (clockwise ? "true" : "false") + " } ] }");
        ArcBullet* b = Fetch<ArcBullet>(tmpl);
        Arm(b, Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f));
        // 10 units/s on a radius of 2: 5.73 degrees a step.
        Steps(8);
        // After 8 steps the arc has turned about 46 degrees, enough for a clear sideways offset to
        // compare between the two directions.
        sideX[clockwise ? 0 : 1] = b->transform()->position().x;
        EXPECT_GT(b->transform()->position().z, 0.0f);
        // Flying along the arc does not add to flyDistance; its progress is measured by
        // rotateAngle instead.
        EXPECT_FLOAT_EQ(b->flyDistance(), 0.0f);
        // 15 steps make about 86 degrees, still under maxAngle. The 16th passes 90, so three more
        // steps are enough to see the end.
        Steps(7);
        EXPECT_TRUE(b->isFlying());
        Steps(3);
        EXPECT_FALSE(b->isFlying());
        EXPECT_GE(b->rotateAngle(), 90.0f);
    }
    // Without this check, two bullets flying straight ahead would also pass as mirror images,
    // since 0 equals -0.
    EXPECT_GT(std::abs(sideX[0]), 0.05f);
    EXPECT_NEAR(sideX[0], -sideX[1], 1e-4f);

    // A circle too small to reach its distance is refused when made.
    Engine::GameObject* wrong =
        Template(R"({ "name": "BadArc", "components": [ { "type": "ArcBullet", "radius": 1, "distance": 3 } ] })");
    // A radius of 1 gives a circle 2 units across, which cannot span a distance of 3. Fetching
    // alone reports it, with no shot needed.
    Utility::GameObjectPool::Fetch(wrong);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "ArcBullet distance"));
}

} // namespace
