#pragma once
// An attack that raises a hero event (for example the one that makes the hero's pets attack)
// whenever its condition finds something, handing on what it found.
#include "engine/Component.h"
#include "hero/attack/ITriggerCondition.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/PlayerEvent.h"

namespace Game {

class LogicPlayerAttackEvent : public LogicPlayerAttack::AttackAction {
    QV_COMPONENT(LogicPlayerAttackEvent, LogicPlayerAttack::AttackAction, "Game.LogicPlayerAttackEvent")

public:
    // Must implement the trigger condition.
    Engine::Ref<Engine::Component> conditions;
    PlayerEvent::EventType triggerEvent = PlayerEvent::EventType::EvtTp_None;
    QV_FIELDS(conditions, triggerEvent)

    Engine::Event<> onAttack;

    void Init() override;
    bool TryAttack(int attackWaitTime, Engine::Transform*& target) override;

private:
    ITriggerCondition* _condition = nullptr;
    // The condition's component, so that a condition that is gone is never asked.
    Engine::Ref<Engine::Component> _conditionRef;
};

} // namespace Game
