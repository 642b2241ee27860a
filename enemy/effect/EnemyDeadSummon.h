#pragma once
// New enemies appear where this enemy's death show ends. They are counted into the room from the
// death on, so its doors cannot open while the summons are still on their way.
#include "enemy/boss/EnemyBossSkillSummon.h"
#include "enemy/effect/EnemyDeadEffect.h"

class EnemyDeadSummon : public EnemyDeadEffect {
    QV_COMPONENT(EnemyDeadSummon, EnemyDeadEffect, "EnemyDeadSummon")
    QV_FIELDS(summonInfo, summonAppear)

public:
    EnemyBossSkillSummon::EnemySummonInfo summonInfo;
    Engine::Ref<EnemyBossSkillSummon::EnemySummonAppear> summonAppear;

    int AnnounceAtDeath() override;
    void PlayEffect(Engine::GameObject* enemy) override;

private:
    bool _announced = false;
};
