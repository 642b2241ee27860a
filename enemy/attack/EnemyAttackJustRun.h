#pragma once
// A monster with no attack of its own: it runs straight ahead and turns away from each wall it
// reaches, harming heroes only by contact.
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/AvoidanceAgent.h"

class EnemyTargetJustRun;

class EnemyAttackJustRun : public EnemyAttack {
    QV_COMPONENT(EnemyAttackJustRun, EnemyAttack, "EnemyAttackJustRun")
    QV_FIELDS(rvoController)

public:
    Engine::Ref<Engine::AvoidanceAgent> rvoController;

    void Awake() override;

protected:
    // The wall ahead is reached: bounce off it.
    void OnAttackBegan() override;

private:
    Engine::Ref<EnemyTargetJustRun> _enemyTargetJustRun;
};
