#pragma once
// An attack that creates a pet: on the "DoAttack" animation event, when its condition finds
// something, a new pet is created at the spawn point and handed to a spawn component that brings
// it into play.
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "hero/attack/ITriggerCondition.h"
#include "hero/attack/LogicPlayerAttack.h"

namespace Game {

class LogicPlayerAttackPet : public LogicPlayerAttack::AttackAction {
    QV_COMPONENT(LogicPlayerAttackPet, LogicPlayerAttack::AttackAction, "Game.LogicPlayerAttackPet")

public:
    // Places a created pet.
    class PetSpawn : public Engine::Component {
        QV_COMPONENT(PetSpawn, Engine::Component, "Game.LogicPlayerAttackPet.PetSpawn")

    public:
        LogicPlayer* self = nullptr;
        // param: what the condition found (a transform biases the placing), may be null.
        virtual void DoSpawn(Engine::GameObject* pet, Engine::Object* param) = 0;
    };

    Engine::Ref<Engine::GameObject> petPrefab;
    Engine::Ref<PetSpawn> spawn;
    Engine::Ref<Engine::Transform> spawnTransform;
    // The animator's "SkillId" during the attack.
    int spawnSkillId = 1;
    // Must implement the trigger condition.
    Engine::Ref<Engine::Component> conditions;
    QV_FIELDS(petPrefab, spawn, spawnTransform, spawnSkillId, conditions)

    Engine::Event<> onAttack;

    void Init() override;
    bool TryAttack(int attackWaitTime, Engine::Transform*& target) override;
    bool IsAttackOver() override { return !_isOnSpawn; }
    void OnAttackEvent(std::string_view evtName) override;

private:
    void _setSkillId(int id);

    bool _isOnSpawn = false;
    Engine::Ref<Engine::Animator> _animator;
    ITriggerCondition* _condition = nullptr;
    Engine::Ref<Engine::Component> _conditionRef;
};

} // namespace Game
