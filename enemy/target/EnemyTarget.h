#pragma once
// Chooses the hero an enemy goes for: every half second the nearest living hero within the
// vigilance radius, searched around the enemy or around where it was placed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class EnemyTarget : public Engine::Component {
    QV_COMPONENT(EnemyTarget, Engine::Component, "EnemyTarget")
    QV_FIELDS(vigilanceRadius, isUseBornPosition)

public:
    Engine::Ref<Engine::GameObject> target;
    float vigilanceRadius = 5.0f;
    bool isUseBornPosition = false;

    const Engine::Vector3& bornPosition() const { return _bornPosition; }

    virtual void CalculateTarget();

    void OnEnable() override;
    void FixedUpdate() override;

protected:
    float _checkTargetTimeTick = 0.0f;
    Engine::Vector3 _bornPosition{0.0f};
};
