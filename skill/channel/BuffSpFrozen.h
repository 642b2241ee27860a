#pragma once
// The frozen channel of an enemy: reads the enemy's frozen amount, and once a freeze is over keeps
// new ones out until its cool-down has passed.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "skill/channel/BuffSpEffect.h"

namespace Skill {

class BuffSpFrozen : public Engine::Component, public BuffSpEffect::ISpEffect {
    QV_COMPONENT(BuffSpFrozen, Engine::Component, "Skill.BuffSpFrozen")
    QV_FIELDS(frozenCdTime)

public:
    // Logic ms after a freeze ends before the next one can take.
    int frozenCdTime = 0;

    void Awake() override;
    bool IsCanEffect() override;
    void Dirty() override { _isDirty = true; }
    BuffSpEffect::BuffSpecialDef GetDef() const override { return BuffSpEffect::BuffSpecialDef::Def_Frozen; }

private:
    float _readParameter(const BuffOwner& owner);

    bool _isDirty = true;
    int _speedParameter = 0;
    int _cdEndTime = 0;
};

} // namespace Skill
