#include "skill/global/BuffGlobalEffectMgr.h"

namespace Skill {

void BuffGlobalEffectMgr::AddEffect(EffectType eftType, int buffId, int groupKey, int value)
{
    _effectInfoMap[eftType].buffMap[buffId] = BuffGroupEffectInfo::EffectInfo{groupKey, value};
}

void BuffGlobalEffectMgr::RemoveEffect(EffectType eftType, int buffId)
{
    const auto it = _effectInfoMap.find(eftType);
    if (it != _effectInfoMap.end()) {
        it->second.buffMap.erase(buffId);
    }
}

const BuffGlobalEffectMgr::BuffGroupEffectInfo* BuffGlobalEffectMgr::GetEffectInfo(EffectType eftType) const
{
    const auto it = _effectInfoMap.find(eftType);
    return it == _effectInfoMap.end() ? nullptr : &it->second;
}

void BuffGlobalEffectMgr::Clear() { _effectInfoMap.clear(); }

} // namespace Skill
