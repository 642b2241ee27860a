#pragma once
// A summoned enemy appears at one of several fixed walkable points around this object, each
// walkable point equally likely.
#include "enemy/boss/EnemyBossSkillSummon.h"
#include "framework/effect/GamePlayEffect.h"

#include <vector>

class EnemyBossSummonAppearPosition : public EnemyBossSkillSummon::EnemySummonAppear {
    QV_COMPONENT(EnemyBossSummonAppearPosition, EnemyBossSkillSummon::EnemySummonAppear, "EnemyBossSummonAppearPosition")

public:
    class PosInfo {
        QV_TYPE_NAME("EnemyBossSummonAppearPosition.PosInfo")

    public:
        // Offset from this object in world axes, and Euler degrees.
        Engine::Vector3 position{0.0f};
        Engine::Vector3 rotation{0.0f};
        QV_JSON(PosInfo, position, rotation)
    };

    std::vector<PosInfo> posInfos;
    // Each point serves once.
    bool posUseOnce = false;
    Game::GamePlayEffect appearEffect;
    QV_FIELDS(posInfos, posUseOnce, appearEffect)

    void Awake() override;
    // Nothing at all, not even cbFunc, when no point is free and walkable.
    void DoAppear(const EnemyBossSkillSummon::EnemySummonInfo& summonInfo, const Game::GameTransform& appearTrans,
        const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection, std::function<void()> cbFunc) override;

private:
    int _choosePoint();

    std::vector<bool> _usedCount;
};
