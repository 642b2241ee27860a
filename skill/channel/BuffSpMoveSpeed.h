#pragma once
// The move-speed channel of an enemy, added on its first move-speed buff: reads the enemy's
// move-speed factor.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "skill/channel/BuffSpEffect.h"

namespace Skill {

class BuffSpMoveSpeed : public Engine::Component, public BuffSpEffect::ISpEffect {
    QV_COMPONENT(BuffSpMoveSpeed, Engine::Component, "Skill.BuffSpMoveSpeed")

public:
    void Awake() override;
    bool IsCanEffect() override { return true; }
    void Dirty() override { _isDirty = true; }
    BuffSpEffect::BuffSpecialDef GetDef() const override { return BuffSpEffect::BuffSpecialDef::Def_MoveSpeed; }

private:
    float _readParameter(const BuffOwner& owner);

    bool _isDirty = true;
    float _speedParameter = 0.0f;
};

} // namespace Skill
