#pragma once
// Shows a node only while the enemy plays a named clip.
#include "enemy/anim/EnemyAnimator.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <string>

class EnemyAnimatorEffect : public Engine::Component {
    QV_COMPONENT(EnemyAnimatorEffect, Engine::Component, "EnemyAnimatorEffect")
    QV_FIELDS(nodeTarget, animaName, animator)

public:
    Engine::Ref<Engine::Transform> nodeTarget;
    std::string animaName;
    Engine::Ref<EnemyAnimator> animator;

    void Update() override;
};
