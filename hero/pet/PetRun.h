#pragma once
// A pet's movement: every frame it steers, with eased speed and heading, toward its stay point
// beside its owner plus a small wander offset drawn anew whenever it arrives or its time estimate
// runs out, and turns to face where it runs.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "hero/pet/PetOwner.h"

namespace Game {

class LogicPlayer;

class PetRun : public Engine::Component {
    QV_COMPONENT(PetRun, Engine::Component, "Game.PetRun")

public:
    // Radius of the wander offset, and inside which the pet counts as at its point.
    float stayPositionRadius = 1.0f;
    float stayPositionHeight = 0.2f;
    float walkSpeed = 1.0f;
    float runSpeed = 3.0f;
    // A run-wide global value that scales the speed; 0 or less = none.
    int runSpeedGlobalValueKey = 0;
    // Speed and heading change per second.
    float speedChangeRatio = 1.0f;
    float directionExtraChangeRatio = 5.0f;
    float turnSpeed = 180.0f;
    QV_FIELDS(stayPositionRadius, stayPositionHeight, walkSpeed, runSpeed, runSpeedGlobalValueKey, speedChangeRatio,
        directionExtraChangeRatio, turnSpeed)

    // Set while the pet attacks: it keeps the facing its attack gave it.
    bool isOnAttack = false;
    // Formation offset from the owner, and the keep-space push between pets.
    Engine::Vector3 stayPosition{0.0f};
    Engine::Vector3 outForce{0.0f};

    void Init(LogicPlayer* owner) { _ownerGuard = PetOwner(owner); }
    void Update() override;

    float currentSpeed() const { return _currentSpeed; }
    // The speed scaled by the run-wide value, when there is a key.
    float RealSpeed() const;

protected:
    virtual Engine::Vector3 _getTargetPosition() const;
    LogicPlayer* _owner() const;
    // The owner's hero object, while it exists.
    const Engine::Transform* _ownerTransform() const;

    PetOwner _ownerGuard;
    float _currentSpeed = 0.0f;
    Engine::Vector3 _currentDirection{0.0f};
    Engine::Vector3 _currentStayPosition{0.0f};
    float _currentStayPosTime = 0.0f;

private:
    void _newWanderOffset();
};

} // namespace Game
