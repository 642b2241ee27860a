#pragma once
// A pet's blast: every time its owner raises the chosen hero event, a blast goes off on the
// ground below the pet's blast point, dealing the owner's attack with the pet's skill bonus.
#include "engine/Transform.h"
#include "hero/body/PlayerEvent.h"
#include "hero/pet/LogicPetAttack.h"

namespace Game {

class LogicPetAttackBoom : public LogicPetAttack::AttackAction {
    QV_COMPONENT(LogicPetAttackBoom, LogicPetAttack::AttackAction, "Game.LogicPetAttackBoom")

public:
    Engine::Ref<Engine::Transform> boomMuzzle;
    Engine::Ref<Engine::GameObject> boomPrefab;
    PlayerEvent::EventType triggerEvent = PlayerEvent::EventType::EvtTp_None;
    // Per mille on the owner's attack.
    int skillRatio = 0;
    // The owner's attack action whose buffs apply.
    int attackIndex = 0;
    QV_FIELDS(boomMuzzle, boomPrefab, triggerEvent, skillRatio, attackIndex)

    void Init() override;
    int CaculatePetAttackDamage() override;
    // Never raises onAttack: the blast is never the current action.
    bool IsAttackOver() override { return true; }

    void Blast();
};

} // namespace Game
