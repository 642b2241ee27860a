/*
 * Drops mines onto a ground slab and follows them until they blast, hop or vanish. Mine() builds a
 * template from the caller's fields and fetches a mine from it; Shoot sends it down, Steps runs
 * the frames, and enemies are placed before or after landing to choose what sets it off. The blast
 * is a separate effect prefab, so hits show where it went off and which walls held it back. The
 * last test sends a flying blast bullet against a wall with the same prefab.
 */
#include "enemy/attack/EnemyAttack.h"
#include "engine/Transform.h"
#include "hero/bullet/BoomBullet.h"
#include "hero/bullet/MineBullet.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/buff/PlayerBuffs.h"
#include "support/BulletTest.h"

using Engine::Vector3;

namespace {

class MineBulletTest : public TestSupport::BulletTest {
protected:
    void SetUp() override
    {
        BulletTest::SetUp();
        // The slab is 1 thick and centred at y = -0.5, so its top lies at y = 0, the height at
        // which a landed mine is expected.
        Wall(Vector3(0, -0.5f, 0), Vector3(100, 1, 100), kGroundLayer);
        _blast = Template({{"name", "Blast"},
            {"components", {{{"type", "BulletEffectBoom"}, {"boomRadius", 3}, {"boomDurationTime", 0.5}}}}});
        _marker = Template({{"name", "Marker"}});
    }

    // Takes the fields by value, so the entries added here do not reach the caller's object.
    // Without a blast the prefab stays null, which the harmless case relies on.
    MineBullet* Mine(Engine::Json fields, bool withBlast = true)
    {
        fields["type"] = "MineBullet";
        fields["obstacleLayer"] = 1 << kObstacleLayer;
        fields["groundLayer"] = 1 << kGroundLayer;
        Engine::GameObject* tmpl = Template({{"name", "Mine"},
            {"components", {fields, {{"type", "Engine.SphereCollider"}, {"radius", 0.2}, {"isTrigger", true}}}}});
        // The prefabs are set on the template before Fetch, so that the mine taken from it carries
        // them.
        MineBullet* mine = tmpl->GetComponent<MineBullet>();
        mine->boomPrefab = withBlast ? _blast : nullptr;
        mine->boomWarnPrefab = _marker;
        return Fetch<MineBullet>(tmpl);
    }

    Engine::GameObject* _blast = nullptr;
    Engine::GameObject* _marker = nullptr;
};

TEST_F(MineBulletTest, LiesUntilATargetWithAClearLineComesNear)
{
    MineBullet* mine = Mine({{"speed", 10}, {"triggerBoomRadius", 2}, {"flyHeight", 0.5}});
    mine->Shoot(nullptr, Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(), Damage(), nullptr);
    Engine::GameObject* marker = mine->boomWarn();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), Vector3(0, 1, 0));
    // One unit down at speed 10 takes 0.1 s, well within these steps.
    Steps(10);
    ASSERT_TRUE(mine->isGroundStyle());
    EXPECT_FLOAT_EQ(mine->transform()->position().y, 0.0f);

    // At 1.5 the enemy is inside the trigger radius of 2, and the wall at x = 0.7 to 0.8 stands
    // between it and the mine. The log line proves that the mine saw it and was blocked, rather
    // than missing it.
    Engine::GameObject* walled = Enemy(Vector3(1.5f, 0.5f, 0));
    Wall(Vector3(0.75f, 0.5f, 0), Vector3(0.1f, 2, 2));
    Steps(20);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("block with obstacle"));

    // Just as near on the open side. The blast radius of 3 covers both enemies, so the wall alone
    // spares the other one.
    Engine::GameObject* clear = Enemy(Vector3(-1.5f, 0.5f, 0));
    Steps(20);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(HitsOn(clear), 1);
    EXPECT_EQ(HitsOn(walled), 0); // the blast does not pass the wall either
    EXPECT_FLOAT_EQ(hits[0].damage, 40.0f);
}

TEST_F(MineBulletTest, BlastsWhenItsTimeRunsOutAndWithoutABlastVanishesHarmlessly)
{
    MineBullet* mine = Mine({{"speed", 10}, {"triggerBoomRadius", 1}, {"maxDurationTime", 1}});
    mine->Shoot(nullptr, Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(), Damage(), nullptr);
    Engine::GameObject* near = Enemy(Vector3(2.5f, 0.5f, 0)); // outside the trigger, inside the blast
    // The limits fit a step of about 0.02 s: 45 steps are 0.9 s, before the limit of 1 s, and 55
    // are 1.1 s, after it.
    Steps(45);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    Steps(10);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(near), 1);

    // The enemy at 2.5 still stands there and is now inside this mine's trigger of 3. Its count
    // stays at 1 because there is no blast to spawn.
    MineBullet* empty = Mine({{"speed", 10}, {"triggerBoomRadius", 3}}, false);
    empty->Shoot(nullptr, Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(), Damage(), nullptr);
    Steps(30);
    EXPECT_FALSE(empty->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(near), 1);
}

TEST_F(MineBulletTest, AHeroWithTheCustomParameterMakesItHopToAFartherTarget)
{
    Engine::GameObject* hero = Hero(1, Vector3(0, 0.5f, -3));
    // The key must equal the mine's flyCustomKey, 77, or the mine stays on the ground.
    HeroOwner(0).ChangeCustomParam(77, 1);
    MineBullet* mine = Mine({{"speed", 10}, {"triggerBoomRadius", 1}, {"flyTriggerRadius", 6}, {"flyCustomKey", 77},
        {"flyHeight", 0.5}});
    mine->Shoot(hero->transform(), Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(),
        Damage(), nullptr);
    // At 5 units it is beyond the trigger radius of 1 but within flyTriggerRadius, 6, so the mine
    // has to hop to reach it.
    Engine::GameObject* target = Enemy(Vector3(0, 0.5f, 5));
    Steps(25);
    EXPECT_FALSE(mine->isGroundStyle());
    EXPECT_FLOAT_EQ(mine->transform()->position().y, 0.5f);
    Steps(40);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(target), 1);
}

TEST_F(MineBulletTest, OnlyAHoppingMinesBlastFiresTheHerosMineTrigger)
{
    // The hero's skill: whatever its hopping mine's blast damages gets a damage buff.
    Engine::GameObject* hero = Hero(1, Vector3(0, 0.5f, -3));
    // The buff's first value names the moment it waits for, the blast damage of a mine in fly
    // style; the sub-buff added next is what the damaged target receives.
    Tmpl& creator = Keep(Make(T::Type_BuffAtCustomTimeToTarget,
        static_cast<float>(Time::Time_MineBullet_FlyStyle_BoomToDamage), 0.0f));
    creator.subs.push_back(Make<Sub>(T::Type_Damage, 0, 1.2f, 60000));
    HeroOwner(0).CreateBuff(creator);
    // 1.0 is the neutral value handed in, so any other result means that a damage buff is at work
    // on the enemy.
    const auto marked = [](Engine::GameObject* enemy) {
        return enemy->GetComponent<EnemyAttack>()->buffOwner->GetBuffValue(T::Type_Damage, 1.0f) != 1.0f;
    };

    // Lying on the ground, its blast is a plain one.
    MineBullet* lying = Mine({{"speed", 10}, {"triggerBoomRadius", 1}});
    lying->Shoot(hero->transform(), Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(),
        Damage(), nullptr);
    Steps(10);
    Engine::GameObject* walker = Enemy(Vector3(0.5f, 0.5f, 0));
    Steps(30);
    // Asserted first, since an enemy that was never hit would be unmarked for the wrong reason.
    ASSERT_EQ(HitsOn(walker), 1);
    EXPECT_FALSE(marked(walker));
    // Moves the first enemy out of the hopper's fly radius of 6, leaving the far one as its
    // target.
    walker->transform()->SetPosition(Vector3(-30.0f, 0.5f, 0));

    HeroOwner(0).ChangeCustomParam(77, 1);
    MineBullet* hopper = Mine({{"speed", 10}, {"triggerBoomRadius", 1}, {"flyTriggerRadius", 6}, {"flyCustomKey", 77},
        {"flyHeight", 0.5}});
    hopper->Shoot(hero->transform(), Vector3(0, 1, 0), Vector3(0, -1, 0), nullptr, Vector3(0.0f), 40.0f, Check(),
        Damage(), nullptr);
    Engine::GameObject* far = Enemy(Vector3(0, 0.5f, 5));
    Steps(65);
    ASSERT_EQ(HitsOn(far), 1);
    EXPECT_TRUE(marked(far));
}

TEST_F(MineBulletTest, ABlastBulletBlastsAtAWall)
{
    Wall(Vector3(0, 0.5f, 5), Vector3(6, 2, 0.5f));
    // From a blast at the wall's near face, about z = 4.5, both enemies are roughly 2 units away
    // and inside the radius of 3. The wall decides who is hit, and the one in front stands 2 units
    // beside the flight path.
    Engine::GameObject* front = Enemy(Vector3(2, 0.5f, 4));
    Engine::GameObject* behind = Enemy(Vector3(0, 0.5f, 6.5f));
    Engine::GameObject* tmpl = Template({{"name", "Rocket"},
        {"components", {{{"type", "Game.BoomBullet"}, {"speed", 10}, {"obstacleLayer", 1 << kObstacleLayer}},
                           {{"type", "Engine.SphereCollider"}, {"radius", 0.2}, {"isTrigger", true}}}}});
    tmpl->GetComponent<Game::BoomBullet>()->boomPrefab = _blast;
    auto* rocket = Fetch<Game::BoomBullet>(tmpl);
    rocket->Shoot(nullptr, Vector3(0, 0.5f, 0), Vector3(0, 0, 1), nullptr, Vector3(0.0f), 25.0f, Check(), Damage(),
        nullptr);
    Steps(30);
    EXPECT_FALSE(rocket->gameObject()->activeSelf());
    EXPECT_EQ(HitsOn(front), 1);
    EXPECT_EQ(HitsOn(behind), 0);
}

} // namespace
