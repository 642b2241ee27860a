#pragma once
// Run-wide numbers that global value buffs add to under a key, read by systems with no buff
// owner of their own (bullet speeds, mine radius, MP gain, pet speed).
#include "framework/core/Singleton.h"

#include <map>

namespace Skill {

class BuffGlobalValueMgr : public Utility::Singleton<BuffGlobalValueMgr> {
public:
    // 0 for a key never changed.
    float GetEffectValue(int key) const;
    void ChangeEffectValue(int key, float changeValue);
    void Clear();

private:
    std::map<int, float> _effectValueMap;
};

} // namespace Skill
