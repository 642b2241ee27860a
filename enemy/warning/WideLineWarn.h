#pragma once
// A wide lane from the shooter's body to the first obstacle its muzzle faces.
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class WideLineWarn : public Engine::Component, public EnemyAttackBullet::IEnemyAttackWarn {
    QV_COMPONENT(WideLineWarn, Engine::Component, "WideLineWarn")
    QV_FIELDS(lineWidth, yPos, obstacleLayer, flyDistance)

public:
    float lineWidth = 1.0f;
    float yPos = 0.05f;
    int obstacleLayer = 0;
    // The lane's length when nothing blocks it.
    float flyDistance = 100.0f;

    void Awake() override;
    void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) override;
};
