#pragma once
// While it lives, every hit on an enemy that carries a buff of its group is raised by its effect
// value (per mille).
#include "skill/buff/BuffValue.h"
#include "skill/global/BuffGlobalEffectMgr.h"

namespace Skill {

class BuffGlobalEffectGEED : public BuffValue {
public:
    BuffGlobalEffectGEED(BuffGlobalEffectMgr::EffectType effectType, int groupKey, int effectValue)
        : _effectType(effectType)
        , _groupKey(groupKey)
        , _effectValue(effectValue)
    {
    }

    void Initialize(const BuffTmpl& tmpl, BuffOwner& owner) override;

protected:
    void OnUnInitialize() override;

private:
    BuffGlobalEffectMgr::EffectType _effectType;
    int _groupKey;
    int _effectValue;
};

} // namespace Skill
