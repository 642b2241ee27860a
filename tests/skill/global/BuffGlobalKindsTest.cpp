/*
 * Follows two kinds of buff whose effect sits in shared singletons instead of in the owner: a
 * value summed by key across owners, and extra damage against enemies that carry a buff group.
 * Each test ends a buff and reads again to show that its share goes with it.
 */
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "skill/global/BuffGlobalValueMgr.h"
#include "support/BuffTest.h"

namespace {

using TestSupport::BuffTest;

class BuffGlobalKindsTest : public BuffTest {};

TEST_F(BuffGlobalKindsTest, GlobalValuesSumByKeyWhileTheirBuffsLive)
{
    Skill::BuffOwner a;
    Skill::BuffOwner b;
    // The parameter is the key cut to a whole number, so 3.9 and 3 add into one sum: 0.2 + 0.3 =
    // 0.5.
    auto first = a.CreateBuff(Keep(Make(T::Type_GlobalValue, 3.9f, 0.2f)));
    b.CreateBuff(Keep(Make(T::Type_GlobalValue, 3, 0.3f)));
    auto* values = Skill::BuffGlobalValueMgr::getInstance();
    EXPECT_FLOAT_EQ(values->GetEffectValue(3), 0.5f);
    first->UnInitialize();
    EXPECT_FLOAT_EQ(values->GetEffectValue(3), 0.3f);
    b.Clear();
    EXPECT_NEAR(values->GetEffectValue(3), 0.0f, 1e-6f);
}

TEST_F(BuffGlobalKindsTest, TheGroupEffectRaisesHitsOnEnemiesCarryingTheGroup)
{
    AddHero(1, 100, 100);
    EnemyAttack& marked = AddEnemy(1000.0f);
    EnemyAttack& plain = AddEnemy(1000.0f);
    Tmpl& mark = Keep(Make(T::Type_Critical, 0, 1));
    mark.groupCountKey = 12;
    marked.buffOwner->CreateBuff(mark);
    auto effect = HeroOwner(0).CreateBuff(Keep(Make(T::Type_BuffGroupExistEnemyDamage, 12, 300)));

    EnemyController::OnEnemyDamage(marked.gameObject(), 100.0f, 0, 0, nullptr);
    EnemyController::OnEnemyDamage(plain.gameObject(), 100.0f, 0, 0, nullptr);
    // The 300 counts in thousandths: 100 x 1.3 = 130 off the marked enemy, 100 off the plain one.
    EXPECT_FLOAT_EQ(marked.info.health, 870.0f);
    EXPECT_FLOAT_EQ(plain.info.health, 900.0f);

    effect->UnInitialize();
    EnemyController::OnEnemyDamage(marked.gameObject(), 100.0f, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(marked.info.health, 770.0f);
}

} // namespace
