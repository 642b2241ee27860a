#pragma once
// A boss's brain; its presence marks a target as a boss. So far: the boss's record and its buff
// owner with the special-effect channels; the boss comes with the enemies.
#include "engine/Component.h"
#include "enemy/registry/EnemyInfo.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

#include <memory>

class EnemyAttackSkill : public Engine::Component {
    QV_COMPONENT(EnemyAttackSkill, Engine::Component, "EnemyAttackSkill")
    QV_FIELDS(info)

public:
    EnemyInfo info;
    // No owner value function: a boss computes nothing for sub-buffs.
    std::shared_ptr<Skill::BuffOwner> buffOwner;
    std::unique_ptr<Skill::BuffSpEffect> bfSpEffect;

    void Awake() override;
};
