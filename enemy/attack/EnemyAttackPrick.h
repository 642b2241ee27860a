#pragma once
// A monster lunge to the point where its target stood, with a hit on arrival; once ready it
// lunges from any distance.
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/AvoidanceAgent.h"

class EnemyAttackPrick : public EnemyAttack {
    QV_COMPONENT(EnemyAttackPrick, EnemyAttack, "EnemyAttackPrick")
    QV_FIELDS(prickSpeed, realDamageRadius, rvoController)

public:
    float prickSpeed = 20.0f;
    float realDamageRadius = 2.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;

    void Update() override;
    // The lunge clip's hit.
    void OnPrickAttackTime();

    bool onPrick() const { return _onPrick; }

protected:
    float _getAttackRadis() override;
    void OnAttackBegan() override;

private:
    bool _onPrick = false;
    Engine::Vector3 _prickTargetPosition{0.0f};
};
