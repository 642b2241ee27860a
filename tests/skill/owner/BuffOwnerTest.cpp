/*
 * Exercises BuffOwner, which folds its live buffs into one cell per type and reads the result with
 * GetBuffValue. CreateBuff turns a template into a live buff with an id and puts its value into
 * the cell; RemoveBuff, OnDisappearBuff and Clear take it out again. A type with a formula
 * computes its value from custom cells instead. The id sequence and the trigger cool-downs are
 * shared between owners, so some tests use two of them.
 */
#include "skill/buff/BuffRefrence.h"
#include "skill/buff/BuffValue.h"
#include "skill/owner/BuffColdTimeMgr.h"
#include "skill/owner/BuffOwner.h"
#include "support/BuffTest.h"

#include <gmock/gmock.h>

namespace {

using TestSupport::BuffTest;

class BuffOwnerTest : public BuffTest {
protected:
    Skill::BuffOwner owner;
};

TEST_F(BuffOwnerTest, CellsCombineByTheFirstBuffsRuleAndReadTheCallersDefaultWhenEmpty)
{
    // No buff of a type: the caller's default, not the cell's neutral value.
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_DamageReduce, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_HpMax, 0.0f), 0.0f);

    const Tmpl& a = Keep(Make(T::Type_DamageReduce, 0, 1.2f));
    const Tmpl& b = Keep(Make(T::Type_DamageReduce, 0, 1.5f));
    auto ba = owner.CreateBuff(a);
    auto bb = owner.CreateBuff(b);
    // The cell multiplies, 1.2 x 1.5 = 1.8; the default of 7 plays no part while a buff is in it.
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_DamageReduce, 7.0f), 1.8f);
    owner.RemoveBuff(*ba);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_DamageReduce, 7.0f), 1.5f);
    owner.RemoveBuff(*bb);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_DamageReduce, 7.0f), 7.0f);

    // An add type's cell starts at 0 and sums.
    const Tmpl& crit = Keep(Make(T::Type_Critical, 0, 50.0f));
    owner.CreateBuff(crit);
    owner.CreateBuff(crit);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 100.0f);

    // The first buff fixes the rule: a later multiply push into an add cell adds.
    Skill::BuffOwner other;
    auto first = std::make_shared<Skill::BuffValue>();
    first->id = 1001;
    first->valueType = T::Type_Scale;
    first->value = 2.0f;
    auto second = std::make_shared<Skill::BuffValue>();
    second->id = 1002;
    second->valueType = T::Type_Scale;
    second->value = 3.0f;
    other.AddBuff(first, Skill::BuffOwner::BuffValueCaculateType::Tp_Add);
    other.AddBuff(second, Skill::BuffOwner::BuffValueCaculateType::Tp_Multiply);
    other.AddBuff(second, Skill::BuffOwner::BuffValueCaculateType::Tp_Multiply); // again: no change
    // 2 + 3 = 5; had the second push multiplied, the cell would read 6, and counting it twice
    // would give 8.
    EXPECT_FLOAT_EQ(other.GetBuffValue(T::Type_Scale, 1.0f), 5.0f);
    Skill::BuffValue stranger;
    stranger.id = 9999;
    stranger.valueType = T::Type_Scale;
    stranger.value = 4.0f;
    other.RemoveBuff(stranger); // never added: no change
    EXPECT_FLOAT_EQ(other.GetBuffValue(T::Type_Scale, 1.0f), 5.0f);
}

TEST_F(BuffOwnerTest, IdsFollowOneProcessWideSequence)
{
    Skill::BuffOwner second;
    const Tmpl& t = Keep(Make(T::Type_Attack, 0, 1.1f));
    // Earlier tests may have moved the sequence, so the ids are compared with its present value
    // and not with fixed numbers.
    const int before = Skill::BuffOwner::idSeq;
    EXPECT_EQ(owner.CreateBuff(t)->id, before + 1);
    EXPECT_EQ(second.CreateBuff(t)->id, before + 2);
    EXPECT_EQ(owner.CreateBuff(t)->id, before + 3);
}

TEST_F(BuffOwnerTest, ValueEnhancementRevaluesItsBuffsInPlace)
{
    owner.ChangeBuffValueEnhance(5, 200);
    Tmpl& t = Keep(Make(T::Type_Critical, 0, 10.0f));
    t.valueEnhanceId = 5;
    auto bf = owner.CreateBuff(t);
    // An enhancement counts in thousandths: 10 x (1 + 200 / 1000) = 12.
    EXPECT_FLOAT_EQ(bf->value, 12.0f);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 12.0f);
    // Changes add up, 200 + 300 = 500, and the buff already in the cell is revalued to 10 x 1.5 =
    // 15.
    owner.ChangeBuffValueEnhance(5, 300);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 15.0f);
    // The sum falls to -100, which would give 9; a negative sum counts as no enhancement, so the
    // buff reads its template value of 10.
    owner.ChangeBuffValueEnhance(5, -600);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Critical, 0.0f), 10.0f);
}

TEST_F(BuffOwnerTest, GroupCountsAndDisappearListsFollowTheirBuffs)
{
    Tmpl& grouped = Keep(Make(T::Type_Attack, 0, 1.1f));
    grouped.groupCountKey = 7;
    grouped.disappearType = Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage;
    auto a = owner.CreateBuff(grouped);
    auto b = owner.CreateBuff(grouped);
    EXPECT_EQ(owner.GetBuffGroupAmount(7), 2);
    // Without a formula Attack multiplies: 1.1 x 1.1 = 1.21.
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.21f);

    owner.OnDisappearBuff(Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage);
    EXPECT_TRUE(a->IsEnded());
    EXPECT_TRUE(b->IsEnded());
    EXPECT_EQ(owner.GetBuffGroupAmount(7), 0);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
    owner.OnDisappearBuff(Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage); // nothing left to end
    EXPECT_TRUE(owner.GetBuffMap().empty());
}

TEST_F(BuffOwnerTest, ClearEndsEveryBuffOnceAndDropsTheFormulas)
{
    // The formula reads custom cell 0, so the cell has to be in the list before the first read.
    owner.customBuffCells.push_back(owner.CreateBuffValueCell(Skill::BuffOwner::BuffValueCaculateType::Tp_Add));
    owner.SetBuffValueInfoCustom(T::Type_Attack, [](Skill::BuffOwner& o) { return o.GetCustomCellValue(0, 0.0f) + 1.0f; });
    const Tmpl& custom = Keep(Make(T::Type_CustomParam, 3, 4.0f, 1000));
    owner.CreateBuff(custom);
    owner.CreateBuff(Keep(Make(T::Type_Attack, 0, 0.1f)));
    // The Attack buff's 0.1 lands in the custom cell and the formula adds 1.
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.1f);
    EXPECT_EQ(owner.GetCustomParam(3), 4);

    owner.Clear();
    EXPECT_EQ(owner.GetCustomParam(3), 0);
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.0f);
    // The lifetime timer that still runs finds its buff ended and undoes nothing again.
    AdvanceTo(1000);
    EXPECT_EQ(owner.GetCustomParam(3), 0);
    // After Clear a buff of a formula type gets a plain cell.
    owner.CreateBuff(Keep(Make(T::Type_Attack, 0, 1.5f)));
    EXPECT_FLOAT_EQ(owner.GetBuffValue(T::Type_Attack, 1.0f), 1.5f);
}

TEST_F(BuffOwnerTest, TriggerCoolDownsAreSharedByKey)
{
    struct Counter : Skill::BuffValue {
        int fired = 0;
        void OnTrigger(Skill::BuffOwner*) override { ++fired; }
    };
    Tmpl& t = Keep(Make(T::Type_Attack, 0, 1.0f));
    t.triggerColdTimeKey = 9;
    t.triggerColdTimeValue = 1000;
    Skill::BuffOwner other;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    // Set up by hand, since CreateBuff builds its buff from the template and would not use this
    // counting type.
    a->Initialize(t, owner);
    b->Initialize(t, other);
    owner.AddBuffTrigger(Time::Time_Attack, a);
    other.AddBuffTrigger(Time::Time_Attack, b);

    // The first buff fires at 0 and starts the 1000 ms cool-down of key 9, which blocks the second
    // although it sits on another owner.
    owner.OnTriggerTime(Time::Time_Attack, nullptr);
    other.OnTriggerTime(Time::Time_Attack, nullptr); // same key, still cooling
    AdvanceTo(999);
    owner.OnTriggerTime(Time::Time_Attack, nullptr);
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(b->fired, 0);
    AdvanceTo(1000);
    other.OnTriggerTime(Time::Time_Attack, nullptr);
    EXPECT_EQ(b->fired, 1);
    // The second buff fired at 1000, so the key is free again at 1000 + 1000 = 2000.
    EXPECT_EQ(Skill::BuffColdTimeMgr::getInstance()->GetColdTime(9), 2000);
}

} // namespace
