#pragma once
// A boss's brain, on the enemy's child object beside its target chooser, animator and movement.
// It owns an ordered list of skills on the same object: after a wait it picks one (in order or
// drawn from the run's generator), starts it against its current target and waits again once the
// skill has ended. Its presence marks a target as a boss. Hurt, critical and death work as for a
// monster, with the differences a boss has (no hurt height, hurt effects made per hit).
#include "battle/drop/DropInfoArray.h"
#include "enemy/effect/EnemyDeadEffect.h"
#include "enemy/effect/EnemyHurtEffect.h"
#include "framework/effect/HurtEffect.h"
#include "enemy/registry/EnemyInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameEffectSpace.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

#include <memory>
#include <optional>
#include <vector>

class EnemyAnimator;
class EnemyRun;
class EnemyTarget;

class EnemyAttackSkill : public Engine::Component {
    QV_COMPONENT(EnemyAttackSkill, Engine::Component, "EnemyAttackSkill")

public:
    enum class AttackSkillSelectRule : int { Rule_Order = 1, Rule_Rand = 2 };
    enum class attackStatusDef : int { Def_Attack = 1, Def_Stop = 2 };

    // How a skill turns the boss while it acts.
    class RotationOnAttack {
        QV_TYPE_NAME("EnemyAttackSkill.RotationOnAttack")

    public:
        enum class RotationType : int { Tp_None = 0, Tp_LockTarget = 1, Tp_FollowTarget = 2, Tp_ConstRotation = 3 };

        RotationType rotationType = RotationType::Tp_None;
        float rotationParam = 0.0f;
        // Start orientation of the constant spin, Euler degrees.
        Engine::Vector3 rotation{0.0f};

        void DoReset() { _deltaCount = 0.0f; }
        void DoUpdate(float deltaTime, const Engine::GameObject* target, Engine::GameObject* self);

        QV_JSON(RotationOnAttack, rotationType, rotationParam, rotation)

    private:
        float _deltaCount = 0.0f;
    };

    // The contract of a boss skill; skills sit on the brain's object.
    class EnemyBossSkillBase : public Engine::Component {
        QV_COMPONENT(EnemyBossSkillBase, Engine::Component, "EnemyAttackSkill.EnemyBossSkillBase")

    public:
        void Initialize(EnemyAttackSkill* atkSkill, Engine::GameObject* atkTarget);
        virtual void OnAttackBegan() = 0;
        // The hit moment: "DoAttack" of the running clip, or the skill itself.
        virtual void OnAttackTime() = 0;
        // True when the skill has ended; with force it must end and the answer is ignored.
        virtual bool OnAttackEnd(bool force) = 0;

        EnemyAttackSkill* attackSkill() const { return _enemyAttackSkill.get(); }
        Engine::GameObject* attackTarget() const { return _attackTarget.get(); }

    protected:
        Engine::Ref<EnemyAttackSkill> _enemyAttackSkill;
        Engine::Ref<Engine::GameObject> _attackTarget;
    };

    float attackRadis = 1.0f;
    std::vector<Engine::Ref<EnemyDeadEffect>> deadEffects;
    // Enemies this boss's death will create, announced to the registry at death.
    int deadCreateEnemyAmount = 0;
    float deadShowTime = 2.0f;
    Engine::Ref<Engine::GameObject> bloodPoolPrefab;
    // Seconds before the first skill (with attackWaitOnAwake) and after every skill.
    float attackWait = 0.0f;
    Engine::Ref<Engine::AudioSource> deadAudio;
    Game::DropInfoArray drop;
    bool attackWaitOnAwake = true;
    EnemyInfo info;
    std::vector<Engine::Ref<EnemyBossSkillBase>> attackSkills;
    AttackSkillSelectRule atkSkillSelectRule = AttackSkillSelectRule::Rule_Order;
    std::vector<HurtEffect> hurtEffects;
    std::vector<Engine::Ref<EnemyHurtEffect>> enemyHurtEffects;
    std::optional<Game::GameEffectSpace> criticalEffect;
    std::optional<Game::GameEffectSpace> superCriticalEffect;
    float criticalPosRadius = 0.0f;
    QV_FIELDS(attackRadis, deadEffects, deadCreateEnemyAmount, deadShowTime, bloodPoolPrefab, attackWait, deadAudio,
        drop, attackWaitOnAwake, info, attackSkills, atkSkillSelectRule, hurtEffects, enemyHurtEffects, criticalEffect,
        superCriticalEffect, criticalPosRadius)

    // No owner value function: a boss computes nothing for sub-buffs.
    std::shared_ptr<Skill::BuffOwner> buffOwner;
    std::unique_ptr<Skill::BuffSpEffect> bfSpEffect;
    // Raised each time a skill has begun.
    Engine::Event<> onAttackStart;

    float damage() const;
    void damage(float value) { _damage = value; }
    Engine::GameObject* rootObj() const { return _rootObj.get(); }
    EnemyAnimator* animator() const { return _animator.get(); }
    EnemyRun* run() const { return _run.get(); }
    Engine::GameObject* currentTarget() const { return _currentTarget.get(); }
    EnemyBossSkillBase* usingSkill() const { return _usingSkill.get(); }
    attackStatusDef attackStatus() const { return _attackStatus; }
    int attackSkillIndex() const { return _attackSkillIndex; }

    // The skill to start next under the rule, or -1 with no skills; index is the rule's memory
    // (the next one in order, the last one drawn).
    static int ChooseSkill(AttackSkillSelectRule rule, int count, int& index);

    float GetActionSpeedParameter();
    float GetMoveSpeedParameter();
    void CheckCurrentRunStatus();
    // Ends the running skill ("AttackEnd", or a skill that finishes by itself); the wait restarts.
    void OnAttackEnd(bool force);

    // Called by the registry.
    void OnEnemyHurt();
    void OnEnemyBeCritical(int damage);
    void OnEnemyBeSuperCritical(int damage);
    void OnEnemyDead(Engine::GameObject* killer, float deadDamage);
    // The death clip's event.
    void OnDeadTime();
    // Instanced clips name their events by method: these pass them to the relay as its tags.
    void DoAttack() { _relayEvent("DoAttack"); }
    void AttackEnd() { _relayEvent("AttackEnd"); }

    Engine::GameObject* killer() const { return _killer.get(); }
    float deadDamage() const { return _deadDamage; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void _startSkill();
    void _checkTarget();
    void _relayEvent(const char* tag);

    float _damage = 0.0f;
    Engine::Ref<EnemyTarget> _enemyTarget;
    Engine::Ref<EnemyAnimator> _animator;
    Engine::Ref<EnemyRun> _run;
    Engine::Ref<Engine::GameObject> _rootObj;
    Engine::Ref<Engine::GameObject> _currentTarget;
    float _checkStatusTimeTick = 0.0f;
    float _attackWaitTimeTick = 0.0f;
    float _checkAttackTimeTick = 0.0f;
    int _attackSkillIndex = 0;
    Engine::Ref<EnemyBossSkillBase> _usingSkill;
    attackStatusDef _attackStatus = attackStatusDef::Def_Attack;
    Engine::Ref<Engine::GameObject> _killer;
    float _deadDamage = 0.0f;
    float _moveSpeedParameter = -1.0f;
};
