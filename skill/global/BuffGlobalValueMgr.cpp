/*
 * Keeps one running sum per key; a first change starts from 0, while reading a missing key does
 * not create it.
 */
#include "skill/global/BuffGlobalValueMgr.h"

namespace Skill {

float BuffGlobalValueMgr::GetEffectValue(int key) const
{
    const auto it = _effectValueMap.find(key);
    return it == _effectValueMap.end() ? 0.0f : it->second;
}

void BuffGlobalValueMgr::ChangeEffectValue(int key, float changeValue) { _effectValueMap[key] += changeValue; }

void BuffGlobalValueMgr::Clear() { _effectValueMap.clear(); }

} // namespace Skill
