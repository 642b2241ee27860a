#pragma once
// The movement of a shooting pet: while its target chooser holds an enemy, the pet's point circles
// that enemy at a fixed radius, faster while its line of fire is blocked, nudged apart from the
// other pets; without one it follows like any pet.
#include "framework/runtime/GameTransform.h"
#include "hero/pet/PetRun.h"

#include <optional>

namespace Game {

class LogicPetAttackBulletTarget;

class PetRunAttack : public PetRun {
    QV_COMPONENT(PetRunAttack, PetRun, "Game.PetRunAttack")

public:
    Engine::Ref<LogicPetAttackBulletTarget> targetComp;
    float attackStayRadius = 1.5f;
    // Degrees per second round the target, with a clear line and with a blocked one.
    float rotateSpeedOnAttack = 30.0f;
    float rotateSpeedCantAttack = 90.0f;
    QV_FIELDS(targetComp, attackStayRadius, rotateSpeedOnAttack, rotateSpeedCantAttack)

    void Update() override;

    float currentRotateSpeed() const { return _currentRotateSpeed; }
    const Engine::Vector3& currentStayPos() const { return _currentStayPos; }

protected:
    Engine::Vector3 _getTargetPosition() const override;

private:
    // The chooser's target is the one this pet circles.
    bool _circles() const;

    std::optional<GameTransform> _lastTarget;
    Engine::Vector3 _currentStayPos{0.0f};
    float _currentRotateSpeed = 0.0f;
};

} // namespace Game
