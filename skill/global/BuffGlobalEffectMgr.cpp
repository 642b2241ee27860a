/*
 * Stores effects by kind and then by buff id, and sums those that apply to a target.
 */
#include "skill/global/BuffGlobalEffectMgr.h"

#include "skill/global/BuffGlobalValueMgr.h"
#include "skill/owner/BuffOwner.h"

namespace Skill {

void BuffGlobalEffectMgr::AddEffect(EffectType eftType, int buffId, int groupKey, int value)
{
    // A second add for the same buff id replaces the entry instead of counting it twice.
    _effectInfoMap[eftType].buffMap[buffId] = BuffGroupEffectInfo::EffectInfo{groupKey, value};
}

void BuffGlobalEffectMgr::RemoveEffect(EffectType eftType, int buffId)
{
    const auto it = _effectInfoMap.find(eftType);
    if (it != _effectInfoMap.end()) {
        // The kind itself stays, so its info may be present but empty.
        it->second.buffMap.erase(buffId);
    }
}

const BuffGlobalEffectMgr::BuffGroupEffectInfo* BuffGlobalEffectMgr::GetEffectInfo(EffectType eftType) const
{
    const auto it = _effectInfoMap.find(eftType);
    return it == _effectInfoMap.end() ? nullptr : &it->second;
}

int BuffGlobalEffectMgr::CaculateEffect(EffectType eftType, const BuffOwner& target) const
{
    const auto it = _effectInfoMap.find(eftType);
    if (it == _effectInfoMap.end()) {
        return 0;
    }
    int sum = 0;
    for (const auto& [buffId, info] : it->second.buffMap) {
        // The amount is tested, not multiplied: with entries of 100 and 50, a target with three
        // buffs of the first group and none of the second gets 100.
        if (target.GetBuffGroupAmount(info.groupKey) > 0) {
            sum += info.value;
        }
    }
    return sum;
}

void BuffGlobalEffectMgr::Clear() { _effectInfoMap.clear(); }

void BuffGlobalEffectMgr::ClearRunGlobals()
{
    BuffGlobalValueMgr::getInstance()->Clear();
    getInstance()->Clear();
}

} // namespace Skill
