// Buffs come and go all through a battle: a skill attack gives its hero a buff with a life timer,
// every enemy that appears gets an owner with its cells and born buffs. Once the first ones were
// dropped, the next take their memory: counted by this program's operator new.
#include "alloc/CountingNew.h"
#include "engine/KeptAllocator.h"
#include "hero/buff/PlayerBuffs.h"
#include "skill/cell/BuffCaculate.h"
#include "support/BuffTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <memory>

namespace {

using TestSupport::BuffTest;

class BuffAllocationTest : public BuffTest {};

TEST_F(BuffAllocationTest, ASkillAttacksBuffsAndTheirLifeTimersAllocateNothingOnceWarm)
{
    ASSERT_TRUE(Skill::BuffCaculate::LoadBuffCaculate());
    Game::PlayerBuffs hero;
    Skill::BuffCaculate::InitializePlayerBuff(hero);
    const Tmpl& faster = Keep(Make(T::Type_ShootSpeed, 0, 1.5f, 400));
    const Tmpl& critical = Keep(Make(T::Type_Critical, 0, 20.0f, 500));
    float during = 0.0f;
    float after = 0.0f;
    const auto attacks = [&] {
        // Three attacks 100 ms apart: their buffs overlap, then each ends with its own timer.
        for (int i = 0; i < 3; ++i) {
            AdvanceTo(Now() + 100);
            hero.CreateBuff(faster);
            hero.CreateBuff(critical);
        }
        during = hero.GetBuffValue(T::Type_ShootSpeed, 1.0f) * hero.GetBuffValue(T::Type_Critical, 0.0f);
        AdvanceTo(Now() + 600);
        after = hero.GetBuffValue(T::Type_ShootSpeed, 1.0f) + hero.GetBuffValue(T::Type_Critical, 0.0f);
    };
    attacks();
    const std::size_t before = g_mainAllocations.load();
    attacks();
    EXPECT_EQ(g_mainAllocations.load(), before);
    EXPECT_FLOAT_EQ(during, 1.5f * 1.5f * 1.5f * 60.0f);
    EXPECT_FLOAT_EQ(after, 1.0f);
    EXPECT_TRUE(hero.GetBuffMap().empty());
}

TEST_F(BuffAllocationTest, AnEnemysOwnerWithItsCellsAndBornBuffsAllocatesNothingOnceOneWasDropped)
{
    ASSERT_TRUE(Skill::BuffCaculate::LoadBuffCaculate());
    const Tmpl& armour = Keep(Make(T::Type_DamageReduce, 0, 0.8f));
    Tmpl& damage = Keep(Make(T::Type_Damage, 0, 1.5f));
    damage.buffStyle.cellId = 16;
    float read = 0.0f;
    const auto appear = [&] {
        const std::shared_ptr<Skill::BuffOwner> owner = Engine::MakeKept<Skill::BuffOwner>();
        Skill::BuffCaculate::InitializeEnemyBuff(*owner);
        owner->CreateBuff(armour);
        owner->CreateBuff(damage);
        read = owner->GetBuffValue(T::Type_Damage, 0.0f) * owner->GetBuffValue(T::Type_DamageReduce, 1.0f);
    };
    appear();
    const std::size_t before = g_mainAllocations.load();
    appear();
    EXPECT_EQ(g_mainAllocations.load(), before);
    EXPECT_FLOAT_EQ(read, 1.2f);
}

} // namespace
