#pragma once
// Effects of global effect buffs by kind: every enemy carrying a buff of the entry's group takes
// extra damage.
#include "framework/core/Singleton.h"

#include <map>

namespace Skill {
class BuffOwner;
}

namespace Skill {

class BuffGlobalEffectMgr : public Utility::Singleton<BuffGlobalEffectMgr> {
public:
    enum class EffectType { Tp_BuffGroupExistEnemyDamage = 1 };

    struct BuffGroupEffectInfo {
        struct EffectInfo {
            int groupKey = 0;
            int value = 0;
        };
        std::map<int, EffectInfo> buffMap; // by buff id
    };

    void AddEffect(EffectType eftType, int buffId, int groupKey, int value);
    void RemoveEffect(EffectType eftType, int buffId);
    // The info of a kind, absent before its first effect.
    const BuffGroupEffectInfo* GetEffectInfo(EffectType eftType) const;
    // The sum of the entries whose group the target counts at least one buff of; 0 without any.
    int CaculateEffect(EffectType eftType, const BuffOwner& target) const;
    void Clear();
    // Clears what a run's buffs left behind them: the global effects and the global values.
    static void ClearRunGlobals();

private:
    std::map<EffectType, BuffGroupEffectInfo> _effectInfoMap;
};

} // namespace Skill
