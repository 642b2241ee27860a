#pragma once
// A fixed pattern of sub-markers around the group, each one the target of a shot of its own.
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

#include <vector>

class WarnGroupTransform : public Engine::Component, public EnemyAttackBullet::IEnemyAttackWarn {
    QV_COMPONENT(WarnGroupTransform, Engine::Component, "WarnGroupTransform")

public:
    class TransformConfig {
        QV_TYPE_NAME("WarnGroupTransform.TransformConfig")

    public:
        // Offset from the group and Euler degrees relative to it.
        Engine::Vector3 position{0.0f};
        Engine::Vector3 rotation{0.0f};
        // A placeholder of the template that gives position and rotation at creation.
        Engine::Ref<Engine::Transform> trans;

        QV_JSON(TransformConfig, position, rotation, trans)
    };

    Engine::Ref<Engine::GameObject> attackWarnPrefab;
    float attackWarnScale = 1.0f;
    std::vector<TransformConfig> configs;
    // The pattern keeps world axes instead of turning with the group.
    bool isWorldSpace = false;
    QV_FIELDS(attackWarnPrefab, attackWarnScale, configs, isWorldSpace)

    void Awake() override;
    void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) override;
    const std::vector<Engine::Ref<Engine::GameObject>>* GetMultAttackWarns() const override { return &_attackWarnInsts; }
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _attackWarnInsts;
    int _attackWarnCount = 0;
};
