/*
 * Sets off bomb components among enemies and checks what they leave behind: health lost, buffs
 * given, bullets fired, or a visual returned to its pool. For the rings and the bullet star, a
 * test creates the component at a position, fills in its public fields and calls DoBomb() by hand,
 * so the fields must be complete before that call. Damage also depends on GameGlobalParam, which
 * is shared by all rows of a test and therefore has to be set for each case. Physics steps are
 * 0.02 s long, which is what the step counts rest on.
 */
#include "enemy/attack/EnemyAttack.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/bomb/BombBuffRing.h"
#include "hero/bomb/BombBullet.h"
#include "hero/bomb/BombDamageRing.h"
#include "hero/bomb/BoomReturn.h"
#include "hero/bullet/FollowBullet.h"
#include "support/BulletTest.h"

#include <algorithm>

using Engine::Vector3;

namespace {

class BombTest : public TestSupport::BulletTest {
protected:
    template <class T>
    T* Bomb(const Vector3& at)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Bomb");
        obj->transform()->SetPosition(at);
        return obj->AddComponent<T>();
    }
    static float Health(const Engine::GameObject* enemy) { return enemy->GetComponent<EnemyAttack>()->info.health; }
    // An enemy on the enemy layer whose brain the registry does not know yet (still appearing).
    Engine::GameObject* Unregistered(const Vector3& at)
    {
        // Layer, position and collider match what a ring looks for, so when a ring in range leaves
        // this unit alone, the reason is its missing registration and not its distance.
        Engine::GameObject* obj = Engine::GameObject::Create("Appearing");
        obj->SetLayer(kEnemyLayer);
        obj->transform()->SetPosition(at);
        obj->AddComponent<EnemyAttack>()->info.health = 100.0f;
        obj->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        return obj;
    }
};

TEST_F(BombTest, ADamageRingDealsItsDamageSourceToAttackableEnemiesInRange)
{
    using Type = Game::BombDamageRing::BombDamageType;
    struct Case {
        Type type;
        float damageParam;
        bool petSource;
        float dealt;
    };
    // The first row shows that the plain type ignores damageParam: 25 stays 25 instead of becoming
    // 12.5.
    const Case cases[] = {
        {Type::Tp_None, 0.5f, false, 25.0f},
        {Type::Tp_KillDamage, 0.5f, false, 60.0f}, // half of the last killing hit, 120
        {Type::Tp_PetDamage, 2.0f, false, 25.0f},  // no pet yet: the plain damage
        {Type::Tp_PetDamage, 2.0f, true, 14.0f},   // twice the pets' attack, 7
    };
    GameGlobalParam::getInstance()->deadDamage = 120.0f;
    for (const Case& c : cases) {
        // Assigned on every row, because a function left over from an earlier row would give the
        // pet case a source. An empty function stands for having no pet.
        GameGlobalParam::getInstance()->petDamageFunc = c.petSource ? std::function<int()>([] { return 7; }) : nullptr;
        // With a ring radius of 2, the enemy 1 unit away is reached and the one 5 units away is
        // not.
        Engine::GameObject* inside = Enemy(Vector3(1, 0.5f, 0), 1000.0f);
        Engine::GameObject* outside = Enemy(Vector3(5, 0.5f, 0), 1000.0f);
        Engine::GameObject* appearing = Unregistered(Vector3(0, 0.5f, 1));
        auto* ring = Bomb<Game::BombDamageRing>(Vector3(0, 0.5f, 0));
        ring->ringRadius = 2.0f;
        ring->damage = 25.0f;
        ring->damageType = c.type;
        ring->damageParam = c.damageParam;
        ring->DoBomb();
        EXPECT_FLOAT_EQ(1000.0f - Health(inside), c.dealt) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(Health(outside), 1000.0f);
        EXPECT_FLOAT_EQ(Health(appearing), 100.0f);
        // The next row puts its units at the same positions, so this row's units and ring are
        // removed first.
        for (Engine::GameObject* obj : {inside, outside, appearing, ring->gameObject()}) {
            Engine::Destroy(obj);
        }
    }
}

TEST_F(BombTest, ABuffRingGivesItsBuffsThatOutliveTheBomb)
{
    Engine::GameObject* enemy = Enemy(Vector3(1, 0.5f, 0));
    Engine::GameObject* appearing = Unregistered(Vector3(0, 0.5f, 1));
    Engine::GameObject* obj = Engine::GameObject::Create("Bomb");
    // The ring is added while its object is inactive and activated only once radius and buffs are
    // set, so whatever runs on activation sees finished fields.
    obj->SetActive(false);
    auto* ring = obj->AddComponent<Game::BombBuffRing>();
    ring->ringRadius = 2.0f;
    ring->effectBuffs.push_back(Make(T::Type_DamageReduce, 0, 0.5f));
    obj->SetActive(true);
    ring->DoBomb();
    // The bomb goes away before the buff is read, so the enemy's buff cannot depend on the ring or
    // on its effectBuffs list.
    Engine::Destroy(obj);
    Steps(1);
    const Skill::BuffOwner& owner = *enemy->GetComponent<EnemyAttack>()->buffOwner;
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_DamageReduce, 1.0f), 0.5f);
    const auto& untouched = appearing->GetComponent<EnemyAttack>()->buffOwner;
    // A unit that never received a buff may have no buff owner at all; a null owner and an
    // unchanged default of 1 both count as untouched.
    EXPECT_TRUE(untouched == nullptr || untouched->GetBuffValue(T::Type_DamageReduce, 1.0f) == 1.0f);
}

TEST_F(BombTest, ABombBulletFiresAnEvenStarFromItsHeight)
{
    Engine::GameObject* tmpl = Template({{"name", "Star"}, {"components", {{{"type", "FollowBullet"}}}}});
    auto* bomb = Bomb<Game::BombBullet>(Vector3(3, 0.2f, 4));
    bomb->bullet = tmpl;
    bomb->bulletAmount = 4;
    bomb->yPos = 1.5f;
    bomb->DoBomb();
    // -180, -90, 0 and 90 degrees, as headings in [0, 360).
    std::vector<int> headings;
    for (const FollowBullet* b : Engine::FindObjectsOfType<FollowBullet>()) {
        // yPos replaces the bomb's own height: y becomes 1.5 instead of 0.2, while x and z stay at
        // 3 and 4.
        EXPECT_EQ(b->transform()->position(), Vector3(3, 1.5f, 4));
        // SignedAngle gives -180 to 180 and Repeat moves that into one turn, so -90 becomes 270.
        // The last % 360 catches a value such as 359.9999, which rounds up to 360 but means 0.
        const float a = Engine::Math::SignedAngle(Engine::Math::kForward, b->shootDirection, Engine::Math::kUp);
        headings.push_back(Engine::Math::RoundToInt(Engine::Math::Repeat(a, 360.0f)) % 360);
    }
    // Sorting makes the comparison independent of the order in which the scene lists the bullets.
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings, (std::vector<int>{0, 90, 180, 270}));
}

TEST_F(BombTest, APooledBlastVisualGoesBackWhenItsParticlesStop)
{
    Engine::GameObject* tmpl = Template({{"name", "Puff"}, {"components", {{{"type", "BoomReturn"}}}},
        {"children", {{{"name", "Fx"},
            {"components", {{{"type", "Engine.ParticleSystem"}, {"duration", 0.1}, {"loop", false}, {"playOnAwake", false}}}}}}}});
    Engine::GameObject* puff = Utility::GameObjectPool::Fetch(tmpl);
    // Three steps are 0.06 s, still inside the 0.1 s of the particles; the five after them bring
    // it to 0.16 s, past their end.
    Steps(3);
    EXPECT_TRUE(puff->activeSelf());
    Steps(5);
    EXPECT_FALSE(puff->activeSelf());
}

} // namespace
