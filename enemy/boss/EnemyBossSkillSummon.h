#pragma once
// A boss skill that makes new enemies appear at each "DoAttack", placed by a pluggable
// appearance; it ends when the last appearance it started has completed, or at "AttackEnd".
#include "enemy/boss/EnemyAttackSkill.h"
#include "enemy/boss/EnemyBossSkillBullet.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

#include <functional>

namespace Game {
class GameTransform;
}

class EnemyBossSkillSummon : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillSummon, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillSummon")

public:
    // What to create and the boss health group it joins.
    class EnemySummonInfo {
        QV_TYPE_NAME("EnemyBossSkillSummon.EnemySummonInfo")

    public:
        Engine::Ref<Engine::GameObject> prefab;
        int bossHpTmplId = 0;

        // A new enemy at the transform's place, registered with the scene's registry.
        Engine::GameObject* DoSummon(const Engine::Transform* summonPos) const;

        QV_JSON(EnemySummonInfo, prefab, bossHpTmplId)
    };

    // How a summoned enemy enters; cbFunc (may be empty) runs once it is there.
    class EnemySummonAppear : public Engine::Component {
        QV_COMPONENT(EnemySummonAppear, Engine::Component, "EnemyBossSkillSummon.EnemySummonAppear")

    public:
        virtual void DoAppear(const EnemySummonInfo& summonInfo, const Game::GameTransform& appearTrans,
            const Engine::Vector3& muzzlePosition, const Engine::Vector3& muzzleDirection, std::function<void()> cbFunc) = 0;
    };

    EnemySummonInfo summonInfo;
    // Summons per skill; 0 or less: no limit.
    int summonTimes = 0;
    Engine::Ref<EnemySummonAppear> summonAppear;
    Engine::Ref<Engine::Transform> muzzle;
    int attackStyle = 1;
    Engine::Ref<EnemyBossSkillBullet::BulletCaculate> posCaculate;
    QV_FIELDS(summonInfo, summonTimes, summonAppear, muzzle, attackStyle, posCaculate)

    void Awake() override;
    void OnAttackBegan() override;
    // One summon.
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;

    int summonRef() const { return _summonRef; }

private:
    Engine::Ref<EnemyAnimator> _animator;
    bool _onSummoning = false;
    int _summonTimeTick = 0;
    int _summonRef = 0;
};
