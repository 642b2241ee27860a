#pragma once
// The bouncing path of a rebounding bullet, drawn as a line from the muzzle.
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/fx/LineRenderer.h"

class BulletAttackWarn : public Engine::Component, public EnemyAttackBullet::IEnemyAttackWarn {
    QV_COMPONENT(BulletAttackWarn, Engine::Component, "BulletAttackWarn")
    QV_FIELDS(lineRenderer, obstacleLayer, yPos)

public:
    // Longest leg of the path.
    static constexpr float kMaxLegLength = 200.0f;

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    int obstacleLayer = 0;
    float yPos = 0.05f;

    void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) override;
};
