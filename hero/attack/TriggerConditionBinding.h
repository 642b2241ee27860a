#pragma once
// Resolves the component an attack action uses as its condition. A bullet action used only as a
// condition (not among the hero's own actions) searches for the action that asks it: it takes
// that action's hero and index.
#include "engine/Component.h"
#include "hero/attack/ITriggerCondition.h"
#include "hero/attack/LogicPlayerAttack.h"

namespace Game {

// None when the component does not implement the condition.
ITriggerCondition* BindTriggerCondition(Engine::Component* conditions, const LogicPlayerAttack::AttackAction& user);

} // namespace Game
