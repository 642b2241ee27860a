/*
 * Drives the two global managers directly, without any buff: one keeps a running sum per key, the
 * other a map per effect type from buff id to group key and value. Both are singletons whose
 * contents can outlast a test, so each is cleared after use and must be empty on entry.
 */
#include "skill/global/BuffGlobalEffectMgr.h"
#include "skill/global/BuffGlobalValueMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(BuffGlobalMgrTest, ValuesSumByKeyAndEffectsKeepOneEntryPerBuff)
{
    auto* values = Skill::BuffGlobalValueMgr::getInstance();
    EXPECT_FLOAT_EQ(values->GetEffectValue(7), 0.0f);
    values->ChangeEffectValue(7, 150.0f);
    values->ChangeEffectValue(7, -50.0f);
    EXPECT_FLOAT_EQ(values->GetEffectValue(7), 100.0f);
    values->Clear();
    EXPECT_FLOAT_EQ(values->GetEffectValue(7), 0.0f);

    using Effect = Skill::BuffGlobalEffectMgr::EffectType;
    auto* effects = Skill::BuffGlobalEffectMgr::getInstance();
    EXPECT_EQ(effects->GetEffectInfo(Effect::Tp_BuffGroupExistEnemyDamage), nullptr);
    effects->AddEffect(Effect::Tp_BuffGroupExistEnemyDamage, 5, 2, 300);
    effects->AddEffect(Effect::Tp_BuffGroupExistEnemyDamage, 5, 3, 400); // the same buff again replaces
    effects->AddEffect(Effect::Tp_BuffGroupExistEnemyDamage, 6, 2, 100);
    const auto* info = effects->GetEffectInfo(Effect::Tp_BuffGroupExistEnemyDamage);
    ASSERT_NE(info, nullptr);
    // Id 5 was added twice but holds one entry with the later numbers; id 6 is the second.
    ASSERT_EQ(info->buffMap.size(), 2u);
    EXPECT_EQ(info->buffMap.at(5).groupKey, 3);
    EXPECT_EQ(info->buffMap.at(5).value, 400);
    effects->RemoveEffect(Effect::Tp_BuffGroupExistEnemyDamage, 5);
    // An id that was never added is ignored, so only the entry of 6 stays.
    effects->RemoveEffect(Effect::Tp_BuffGroupExistEnemyDamage, 99);
    EXPECT_EQ(info->buffMap.size(), 1u);
    effects->Clear();
    // After Clear the lookup gives null again, so info is not read past this point.
    EXPECT_EQ(effects->GetEffectInfo(Effect::Tp_BuffGroupExistEnemyDamage), nullptr);
}

} // namespace
