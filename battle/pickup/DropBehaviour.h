#pragma once
// Base of the pickups: flies out of its drop point in an arc to a free spot nearby, waits until
// a hero comes within reach, then gives its reward once.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>

namespace Game {

class DropBehaviour : public Engine::Component {
    QV_COMPONENT(DropBehaviour, Engine::Component, "Game.DropBehaviour")
    QV_FIELDS(randRadius, randMinRadius, dropEffects, touchRadius, touchDelay, needRotate, needBounce, dropEndEffects)

public:
    enum class State { Flying = 0, WaitTouch = 1, Touched = 2 };

    static constexpr float Gravity = 75.0f;
    static constexpr float SpeedH = 5.0f;

    float randRadius = 4.0f;
    float randMinRadius = 1.8f;
    GameShootEffect dropEffects;
    // 0 or less: never touched by distance.
    float touchRadius = 1.0f;
    // Seconds of real time after landing before it can be touched; used above 0.01.
    float touchDelay = 0.0f;
    bool needRotate = false;
    bool needBounce = false;
    std::optional<GameShootEffect> dropEndEffects;

    // The landing ring is drawn from the run generator here, not from the active one.
    void Start() override;
    void Update() override;

    void FlyOut(float distance);

    State state() const { return _state; }
    const Engine::Vector3& endPosition() const { return _endPosition; }
    float flightTime() const { return _flightTime; }

protected:
    virtual void OnDropComplete() {}
    virtual void OnTouch() = 0;
    // The touch test of the base; subclasses with their own frame step call it.
    void UpdateTouch();

private:
    void _updateFlight();
    void _landed();
    Engine::Routine _waitTouchDelay(float seconds);

    Engine::Vector3 _startPosition{0.0f};
    Engine::Vector3 _endPosition{0.0f};
    State _state = State::Flying;
    bool _inFlight = false;
    float _flightTime = 0.0f;
    float _flightTick = 0.0f;
    float _flightDistance = 0.0f;
    float _startYaw = 0.0f;
};

} // namespace Game
