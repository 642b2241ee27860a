#pragma once
// A monster's brain, on the enemy's child object beside its target chooser, animator and
// movement: in the physics step it polls its status and its target, shows the attack-warning
// marker, starts attacks in series with waits between them (handing the waits to its logic
// actions), and presents what happens to the monster itself (hurt effects, critical numbers,
// death with drops, death effects and the kill report). Subclasses change the attack through
// the virtual operations.
#include "battle/drop/DropInfoArray.h"
#include "enemy/action/LogicActionContainer.h"
#include "enemy/effect/EnemyDeadEffect.h"
#include "enemy/effect/EnemyHurtEffect.h"
#include "framework/effect/HurtEffect.h"
#include "enemy/registry/EnemyInfo.h"
#include "engine/Resources.h"
#include "engine/Component.h"
#include "engine/KeptAllocator.h"
#include "engine/Math.h"
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameEffectSpace.h"
#include "skill/channel/BuffSpEffect.h"
#include "skill/owner/BuffOwner.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EnemyAnimator;
class EnemyRun;
class EnemyTarget;

class EnemyAttack : public Game::LogicActionContainer {
    QV_COMPONENT(EnemyAttack, Game::LogicActionContainer, "EnemyAttack")
    QV_FIELDS(attackRadis, isCheckObstacle, obstacleLayer, checkObstacleMuzzle, bloodPoolPrefab, keepAttackTimes,
        attackPlaySpeed, attackWait, deadAudio, attackAudio, attackWarnPrefab, attackWarnWaitFollow, attackWarnWait,
        attackWarnWaitHide, attackWarnScale, attackWarnAnimation, keepActionOnWait, warnForward, bombPrefabs,
        hurtEffects, enemyHurtEffects, hurtBulletHeight, criticalEffect, superCriticalEffect, criticalPosRadius,
        deadEffects, deadShowTime, skipDeadAnima, isLong, drop, info)

public:
    enum class AttackStatusDef : int { DefAttack = 1, DefStop = 2 };
    enum class WarnForwardType : int { WarFrowardToTarget = 0, WarForwardAlongOwner = 1 };

    // Measured from the root to the target.
    float attackRadis = 1.0f;
    bool isCheckObstacle = false;
    int obstacleLayer = 0;
    Engine::Ref<Engine::Transform> checkObstacleMuzzle;
    Engine::Ref<Engine::GameObject> bloodPoolPrefab;
    // Attacks in one series before the wait.
    int keepAttackTimes = 0;
    float attackPlaySpeed = 1.0f;
    float attackWait = 0.0f;
    Engine::Ref<Engine::AudioSource> deadAudio;
    Engine::Ref<Engine::AudioSource> attackAudio;
    // None: the monster attacks without warning.
    Engine::Ref<Engine::GameObject> attackWarnPrefab;
    float attackWarnWaitFollow = 0.0f;
    float attackWarnWait = 0.0f;
    float attackWarnWaitHide = 0.0f;
    float attackWarnScale = 1.0f;
    std::string attackWarnAnimation;
    bool keepActionOnWait = true;
    WarnForwardType warnForward = WarnForwardType::WarFrowardToTarget;
    // The lists are in kept storage: every monster copies them from its template as it appears.
    std::vector<Engine::Ref<Engine::GameObject>, Engine::KeptAllocator<Engine::Ref<Engine::GameObject>>> bombPrefabs;
    std::vector<HurtEffect, Engine::KeptAllocator<HurtEffect>> hurtEffects;
    std::vector<Engine::Ref<EnemyHurtEffect>, Engine::KeptAllocator<Engine::Ref<EnemyHurtEffect>>> enemyHurtEffects;
    // World height of hurt effects; 0 or less: at the enemy.
    float hurtBulletHeight = 0.0f;
    std::optional<Game::GameEffectSpace> criticalEffect;
    std::optional<Game::GameEffectSpace> superCriticalEffect;
    float criticalPosRadius = 0.0f;
    std::vector<Engine::Ref<EnemyDeadEffect>, Engine::KeptAllocator<Engine::Ref<EnemyDeadEffect>>> deadEffects;
    // Seconds the body stays after its death time before the root object goes.
    float deadShowTime = 1.0f;
    bool skipDeadAnima = false;
    // A ranged monster, for the heroes' damage bonuses.
    bool isLong = true;
    Game::DropInfoArray drop;
    EnemyInfo info;

    // Made with the brain; the channel components of the object register in bfSpEffect.
    std::unique_ptr<Skill::BuffSpEffect> bfSpEffect;
    std::shared_ptr<Skill::BuffOwner> buffOwner;
    // Next engine time a hit effect may show.
    float hitEffectTimeLimit = 0.0f;
    Engine::Ref<Engine::GameObject> currentTarget;
    Engine::Ref<Engine::GameObject> attackWarnInstance;
    // Set by subclasses while a move-attack runs.
    bool stopSearchTarget = false;
    AttackStatusDef attackStatus = AttackStatusDef::DefAttack;
    float checkStatusTimeTick = 0.0f;
    float attackWaitTimeTick = 0.0f;

    float damage() const;
    void damage(float value) { _damage = value; }
    Engine::GameObject* rootObj() const;
    EnemyTarget* enemyTarget() const { return _enemyTarget.get(); }
    EnemyAnimator* animator() const { return _animator.get(); }
    EnemyRun* run() const { return _run.get(); }

    float GetActionSpeedParameter();
    float GetMoveSpeedParameter();
    AttackStatusDef GetCurrentRunStatus();
    void CheckCurrentRunStatus() { attackStatus = GetCurrentRunStatus(); }
    void PlayCustomAnimation(const std::string& name);
    void StopCustomAnimation(const std::string& name);
    void RootLookAt(const Engine::Vector3& point);
    // Where hit effects show: at hurtBulletHeight on the side facing the camera, else at the enemy.
    Engine::Vector3 HurtEffectPosition(const Engine::Vector3& otherwise) const;

    // Called by the registry.
    virtual void OnEnemyHurt();
    virtual void OnEnemyBeCritical(int damage);
    virtual void OnEnemyBeSuperCritical(int damage);
    virtual void OnEnemyDead(Engine::GameObject* killer, float deadDamage);

    // The critical or super-critical effect with its number, jittered by posRadius; both brains
    // show their criticals so.
    static void ShowCriticalEffect(std::optional<Game::GameEffectSpace>& effect, float posRadius, int damage);

    // Called by the clips' events, by name.
    void OnAttackTime();
    virtual void OnAttackEnd();
    virtual void OnDeadTime();

    Engine::GameObject* killer() const { return _killer.get(); }
    float deadDamage() const { return _deadDamage; }
    bool attackWarned() const { return _attackWarned; }
    int keepAttackCount() const { return _keepAttackCount; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    virtual float _getAttackRadis() { return attackRadis; }
    virtual void OnAttackBegan();
    virtual void OnAttackWarn();
    virtual void OnWarnHide() {}
    virtual void OnWarnReturn() {}

    bool _checkObstacle() const;
    void _setAttackPlayTime(bool onAttack);
    void _returnWarn();
    void _dropTarget();

    float _damage = 0.0f;
    bool _attackWarned = false;
    bool _attackWarnHidden = false;
    int _keepAttackCount = 0;
    float _attackWaitFollowTimeTick = 0.0f;
    float _attackWaitHideTimeTick = 0.0f;
    float _attackWarnTimeTick = 0.0f;
    float _checkAttackTimeTick = 0.0f;

private:
    void _checkAttackWarn(float dt);
    void _checkTarget();

    Engine::Ref<EnemyTarget> _enemyTarget;
    Engine::Ref<EnemyAnimator> _animator;
    Engine::Ref<EnemyRun> _run;
    Engine::Ref<Engine::GameObject> _rootObj;
    Engine::Ref<Engine::GameObject> _killer;
    float _deadDamage = 0.0f;
    float _moveSpeedParameter = -1.0f;
    uint64_t _stateChangeId = 0;
};
