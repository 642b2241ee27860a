#pragma once
// A summoned enemy arrives thrown: a pooled object flies in an arc to the target and the enemy
// is created where it lands.
#include "enemy/boss/EnemyBossSkillSummon.h"
#include "enemy/boss/EnemyBossSummonAppearThrowNode.h"
#include "framework/effect/GamePlayEffect.h"

class EnemyBossSummonAppearThrow : public EnemyBossSkillSummon::EnemySummonAppear {
    QV_COMPONENT(EnemyBossSummonAppearThrow, EnemyBossSkillSummon::EnemySummonAppear, "EnemyBossSummonAppearThrow")

public:
    EnemyBossSummonAppearThrowNode::ThrowInfo throwInfo;
    Engine::Ref<Engine::GameObject> throwPrefab;
    Game::GamePlayEffect appearEffect;
    QV_FIELDS(throwInfo, throwPrefab, appearEffect)

    void DoAppear(const EnemyBossSkillSummon::EnemySummonInfo& summonInfo, const Game::GameTransform& appearTrans,
        const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection, std::function<void()> cbFunc) override;
};
