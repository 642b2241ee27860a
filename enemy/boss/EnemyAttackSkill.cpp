/*
 * Runs a boss's attack cycle from FixedUpdate: a status check, the countdown of the wait, the
 * start of a skill on the target held, and last a range check that picks or drops that target for
 * later steps. _usingSkill is the shared gate: while it is set no other skill starts, the range
 * check is skipped and Update leaves the facing alone. Clip events come in through the relay wired
 * up in Awake, and OnAttackEnd opens the gate and restarts the wait. Death has two stages:
 * OnEnemyDead marks the boss dead and stops its skill, then OnDeadTime credits the kill, plays the
 * effects and schedules the root's destruction.
 */
#include "enemy/boss/EnemyAttackSkill.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/effect/EnemyDeadDown.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/GameObject.h"
#include "engine/KeptAllocator.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/BuffTypeDef.h"

#include <string>

QV_REGISTER_TYPE(EnemyAttackSkill)
QV_REGISTER_TYPE(EnemyAttackSkill::EnemyBossSkillBase)
QV_REGISTER_METHODS(EnemyAttackSkill, OnDeadTime, DoAttack, AttackEnd)

namespace {

// The current rotation's x and z with the look rotation's y and w: a turn about the vertical
// that leaves any tilt alone.
Engine::Quaternion YawToward(const Engine::Quaternion& current, const Engine::Vector3& toTarget)
{
    const Engine::Quaternion look = Engine::Math::LookRotation(toTarget);
    // The constructor takes w first. Parts of two different rotations seldom make a unit
    // quaternion, so the result has to be normalized before use.
    Engine::Quaternion q(look.w, current.x, look.y, current.z);
    return glm::normalize(q);
}

} // namespace

void EnemyAttackSkill::RotationOnAttack::DoUpdate(float deltaTime, const Engine::GameObject* target, Engine::GameObject* self)
{
    // Time is counted in every mode, but only the constant spin reads it, so a skill calls DoReset
    // before it begins to turn.
    _deltaCount += deltaTime;
    if (self == nullptr) {
        return;
    }
    Engine::Transform* t = self->transform();
    switch (rotationType) {
    case RotationType::Tp_LockTarget:
        if (target != nullptr) {
            const Engine::Vector3 at = target->transform()->position();
            // The look point is put at the boss's own height, so a target above or below turns the
            // boss without pitching it.
            t->LookAt(Engine::Vector3(at.x, t->position().y, at.z));
        }
        break;
    case RotationType::Tp_FollowTarget:
        if (target != nullptr) {
            Engine::Vector3 flat = target->transform()->position() - t->position();
            flat.y = 0.0f;
            // The factor is a share of the remaining turn: with rotationParam 5 and a 0.02 s step,
            // a tenth of what is left is covered per step, so the turn slows as it closes in.
            t->SetRotation(Engine::Math::Slerp(t->rotation(), Engine::Math::LookRotation(flat), rotationParam * deltaTime));
        }
        break;
    case RotationType::Tp_ConstRotation:
        // The angle is built from the start orientation and the elapsed time, not from the current
        // rotation: a start yaw of 90 with rotationParam 45 gives 180 after 2 s. Other turns made
        // in between are overwritten.
        t->SetRotation(Engine::Math::Euler(rotation.x, rotation.y + _deltaCount * rotationParam, rotation.z));
        break;
    case RotationType::Tp_None:
        break;
    }
}

// _startSkill calls this before OnAttackBegan at each start, so a skill used again gets the target
// held at that moment and not the one from its last run.
void EnemyAttackSkill::EnemyBossSkillBase::Initialize(EnemyAttackSkill* atkSkill, Engine::GameObject* atkTarget)
{
    _enemyAttackSkill = Engine::Ref<EnemyAttackSkill>(atkSkill);
    _attackTarget = Engine::Ref<Engine::GameObject>(atkTarget);
}

void EnemyAttackSkill::Awake()
{
    _enemyTarget = Engine::Ref<EnemyTarget>(GetComponent<EnemyTarget>());
    _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>());
    _run = Engine::Ref<EnemyRun>(GetComponent<EnemyRun>());
    // Empty references go first, so a list holding nothing but empty slots also counts as empty
    // and receives the default effect.
    std::erase_if(deadEffects, [](const Engine::Ref<EnemyDeadEffect>& e) { return !e; });
    if (deadEffects.empty()) {
        deadEffects.emplace_back(gameObject()->AddComponent<EnemyDeadDown>());
    }
    // The root is what gets turned, measured from and destroyed; this object stands in for it when
    // it has no parent.
    Engine::Transform* parent = transform()->parent();
    _rootObj = Engine::Ref<Engine::GameObject>(parent != nullptr ? parent->gameObject() : gameObject());

    GameGlobalParam* global = GameGlobalParam::getInstance();
    // maxHealth and touchDamage are overwritten with their scaled values, while hitDamage keeps
    // its template number and the scaled result goes to _damage. Running this twice on the same
    // info would scale the overwritten fields twice.
    info.maxHealth = static_cast<float>(global->CaculateMonsterHp(EnemyInfo::TemplateInt(info.maxHealth, "maxHealth")));
    info.health = info.maxHealth;
    _damage = static_cast<float>(global->CaculateMonsterDamage(EnemyInfo::TemplateInt(info.hitDamage, "hitDamage")));
    info.touchDamage = global->CaculateMonsterDamage(info.touchDamage);

    buffOwner = Engine::MakeKept<Skill::BuffOwner>();
    buffOwner->gameObject = Engine::Ref<Engine::GameObject>(gameObject());
    bfSpEffect = std::make_unique<Skill::BuffSpEffect>(gameObject());

    // The clips' events reach the running skill through the relay of the animator's object.
    Engine::GameObject* relayObject = _animator ? _animator->gameObject() : gameObject();
    Utility::GameCustomEvent* relay = Utility::GameCustomEvent::GetGameCustomEvent(relayObject);
    const Engine::Ref<EnemyAttackSkill> self(this);
    // The running skill is looked up when the event arrives, not when it is registered, so one
    // handler serves all skills and an event between two skills does nothing.
    relay->RegisterEvent("DoAttack", [self] {
        if (EnemyAttackSkill* brain = self.get()) {
            if (EnemyBossSkillBase* skill = brain->_usingSkill.get()) {
                skill->OnAttackTime();
            }
        }
    });
    relay->SetEventTriggerLimit("DoAttack", 0);
    // The end is not forced, so the running skill may refuse it and go on.
    relay->RegisterEvent("AttackEnd", [self] {
        if (EnemyAttackSkill* brain = self.get()) {
            brain->OnAttackEnd(false);
        }
    });
    const Engine::Ref<Utility::GameCustomEvent> relayRef(relay);
    onAttackStart.Add([relayRef] {
        if (Utility::GameCustomEvent* r = relayRef.get()) {
            r->ResetDuplicate();
        }
    });

    // Without this the tick stays at 0 and the first skill starts as soon as a target is held.
    if (attackWaitOnAwake) {
        _attackWaitTimeTick = attackWait;
        if (_attackWaitTimeTick > 0.0f && _animator) {
            _animator->isAttackWait(true);
        }
    }
}

// A buff value of 0 stands for no buff and leaves the base damage whole; any other value
// multiplies it, so a base of 100 with 1.5 gives 150.
float EnemyAttackSkill::damage() const
{
    const float scale = buffOwner != nullptr ? buffOwner->GetBuffValue(Skill::BuffTypeDef::Type_Damage, 0.0f) : 0.0f;
    return scale != 0.0f ? _damage * scale : _damage;
}

float EnemyAttackSkill::GetActionSpeedParameter()
{
    return bfSpEffect != nullptr ? bfSpEffect->GetSpParameter(Skill::BuffSpEffect::BuffSpecialDef::Def_Frozen) : 1.0f;
}

// The factor is written to the movement only when it differs from the last one seen; the cache
// starts at -1 so that the first ordinary factor is passed on. The return value is read back from
// the movement, so a speed set there by other code shows until the factor next changes.
float EnemyAttackSkill::GetMoveSpeedParameter()
{
    constexpr int kMask = (1 << static_cast<int>(Skill::BuffSpEffect::BuffSpecialDef::Def_Frozen)) |
                          (1 << static_cast<int>(Skill::BuffSpEffect::BuffSpecialDef::Def_MoveSpeed));
    const float parameter = bfSpEffect != nullptr ? bfSpEffect->GetSpParameters(kMask) : 1.0f;
    EnemyRun* run = _run.get();
    if (parameter != _moveSpeedParameter) {
        _moveSpeedParameter = parameter;
        if (run != nullptr) {
            run->speedParameter = parameter;
        }
    }
    return run != nullptr ? run->speedParameter : parameter;
}

// A boss with no animator counts as stopped, just like one that is dead or still appearing.
void EnemyAttackSkill::CheckCurrentRunStatus()
{
    const EnemyAnimator* animator = _animator.get();
    _attackStatus = animator == nullptr || animator->isDead || animator->isAppear ? attackStatusDef::Def_Stop
                                                                                 : attackStatusDef::Def_Attack;
}

void EnemyAttackSkill::Update()
{
    EnemyRun* run = _run.get();
    Engine::GameObject* target = _currentTarget.get();
    Engine::GameObject* root = _rootObj.get();
    // A running skill does its own turning, so this idle facing must stand back or the two would
    // fight over the rotation.
    if (target == nullptr || _usingSkill || root == nullptr || (run != nullptr && run->lockRotation)) {
        return;
    }
    Engine::Transform* t = root->transform();
    const Engine::Vector3 toTarget = target->transform()->position() - t->position();
    // A zero offset has no direction to look in.
    if (Engine::Math::SqrMagnitude(toTarget) > 0.0f) {
        t->SetRotation(YawToward(t->rotation(), toTarget));
    }
}

void EnemyAttackSkill::FixedUpdate()
{
    // The boss's own clock is not slowed by freezing; skills scale their own time.
    const float dt = Engine::Time::fixedDeltaTime();
    if (bfSpEffect != nullptr && bfSpEffect->IsDirty(Skill::BuffSpEffect::BuffSpecialDef::Def_MoveSpeed)) {
        GetMoveSpeedParameter();
    }
    _checkStatusTimeTick -= dt;
    _checkAttackTimeTick -= dt;
    if (_checkStatusTimeTick <= 0.0f) {
        _checkStatusTimeTick = 0.5f;
        CheckCurrentRunStatus();
    }
    EnemyAnimator* animator = _animator.get();
    // Returning here also pauses the wait and the target check, so time spent appearing is not
    // taken off attackWait. Clearing the target keeps a skill from starting on an old one later.
    if (_attackStatus == attackStatusDef::Def_Stop) {
        if (_currentTarget) {
            _currentTarget = {};
            if (animator != nullptr) {
                animator->isAttack(false);
            }
        }
        return;
    }
    _attackWaitTimeTick -= dt;
    // The tick may run far below zero while no target is held; the skill then starts in the step
    // after one is found, because the target check comes last.
    if (_attackWaitTimeTick <= 0.0f) {
        if (animator != nullptr && animator->isAttackWait()) {
            animator->isAttackWait(false);
        }
        if (!_usingSkill && _currentTarget) {
            _startSkill();
        }
    }
    _checkTarget();
}

int EnemyAttackSkill::ChooseSkill(AttackSkillSelectRule rule, int count, int& index)
{
    if (count <= 0) {
        return -1;
    }
    if (rule == AttackSkillSelectRule::Rule_Rand) {
        // The draw ignores the previous index, so the same skill can come up twice in a row.
        index = Game::GameLogicGlobal::getInstance()->rand->Range(0, count - 1);
        return index;
    }
    // The second modulo brings a negative index into range, since % keeps the sign: with count 3,
    // -1 becomes 2 and the stored next index is 0.
    const int i = ((index % count) + count) % count;
    index = (i + 1) % count;
    return i;
}

void EnemyAttackSkill::_startSkill()
{
    const int i = ChooseSkill(atkSkillSelectRule, static_cast<int>(attackSkills.size()), _attackSkillIndex);
    if (i < 0) {
        return;
    }
    EnemyBossSkillBase* skill = attackSkills[static_cast<size_t>(i)].get();
    // An empty slot starts nothing, but in order mode the index has already moved on, so the next
    // step tries the following slot.
    if (skill == nullptr) {
        return;
    }
    // This is set before OnAttackBegan so that a skill which ends itself in that call can clear it
    // through OnAttackEnd; the test below then keeps the attack flag from being raised for a
    // finished skill.
    _usingSkill = Engine::Ref<EnemyBossSkillBase>(skill);
    skill->Initialize(this, _currentTarget.get());
    skill->OnAttackBegan();
    onAttackStart.Invoke();
    if (EnemyAnimator* animator = _animator.get(); animator != nullptr && _usingSkill) {
        animator->isAttack(true);
    }
}

void EnemyAttackSkill::_checkTarget()
{
    const EnemyAnimator* animator = _animator.get();
    if ((animator != nullptr && animator->isAttackPrepare()) || _usingSkill || _checkAttackTimeTick > 0.0f) {
        return;
    }
    _checkAttackTimeTick = 0.5f;
    const Engine::GameObject* root = _rootObj.get();
    if (root == nullptr) {
        return;
    }
    const Engine::Vector3 at = root->transform()->position();
    if (Engine::GameObject* current = _currentTarget.get()) {
        // A held target is kept until it leaves the radius, even if the chooser now prefers
        // another; a replacement is looked for at the next check, not in this one.
        if (Engine::Math::Distance(current->transform()->position(), at) > attackRadis) {
            _currentTarget = {};
            if (EnemyAnimator* a = _animator.get()) {
                a->isAttack(false);
            }
        }
        return;
    }
    Engine::GameObject* candidate = _enemyTarget ? _enemyTarget->target.get() : nullptr;
    if (candidate == nullptr) {
        return;
    }
    const float distance = Engine::Math::Distance(candidate->transform()->position(), at);
    // With attackRadis 4, a candidate at 3 is taken, one at 10 is checked again after 0.1 s
    // because it may soon step in, and one at 13 waits the full 0.5 s.
    if (distance <= attackRadis) {
        _currentTarget = Engine::Ref<Engine::GameObject>(candidate);
    } else if (distance <= 3.0f * attackRadis) {
        _checkAttackTimeTick = 0.1f;
    }
}

void EnemyAttackSkill::OnAttackEnd(bool force)
{
    if (EnemyBossSkillBase* skill = _usingSkill.get()) {
        // A refusal leaves the skill running and the wait untouched; force overrides it.
        if (!skill->OnAttackEnd(force) && !force) {
            return;
        }
        _usingSkill = {};
        if (EnemyAnimator* animator = _animator.get()) {
            animator->isAttack(false);
        }
    }
    _attackWaitTimeTick = attackWait;
    if (_attackWaitTimeTick > 0.0f) {
        if (EnemyAnimator* animator = _animator.get()) {
            animator->isAttackWait(true);
        }
    }
}

void EnemyAttackSkill::OnEnemyHurt()
{
    for (const HurtEffect& effect : hurtEffects) {
        if (!effect.prefab) {
            continue;
        }
        Engine::Transform* place = effect.playTransform.get();
        Engine::GameObject* instance = nullptr;
        // In local space the effect is parented to its place and follows it; otherwise it only
        // starts there, or at the prefab's own placement when no place is set.
        if (place != nullptr && effect.posSpace == HurtEffect::EffectPosition::Pos_LocalSpace) {
            instance = Engine::Instantiate(effect.prefab.get(), place);
            instance->transform()->SetLocalPosition(Engine::Vector3(0.0f));
            instance->transform()->SetLocalRotation(Engine::Math::Identity());
        } else if (place != nullptr) {
            instance = Engine::Instantiate(effect.prefab.get(), place->position(), place->rotation());
        } else {
            instance = Engine::Instantiate(effect.prefab.get());
        }
        Engine::Destroy(instance, effect.playDuration);
    }
    Engine::GameObject* root = _rootObj.get();
    for (const Engine::Ref<EnemyHurtEffect>& effect : enemyHurtEffects) {
        if (EnemyHurtEffect* e = effect.get()) {
            e->OnHurt(root);
        }
    }
}

void EnemyAttackSkill::_relayEvent(const char* tag)
{
    // This must choose the same object as Awake, or the tag would reach a relay that has no
    // handlers for it.
    Engine::GameObject* relayObject = _animator ? _animator->gameObject() : gameObject();
    Utility::GameCustomEvent::GetGameCustomEvent(relayObject)->OnEvent(tag);
}

void EnemyAttackSkill::OnEnemyBeCritical(int damage) { EnemyAttack::ShowCriticalEffect(criticalEffect, criticalPosRadius, damage); }

void EnemyAttackSkill::OnEnemyBeSuperCritical(int damage) { EnemyAttack::ShowCriticalEffect(superCriticalEffect, criticalPosRadius, damage); }

void EnemyAttackSkill::OnEnemyDead(Engine::GameObject* killer, float deadDamage)
{
    _killer = Engine::Ref<Engine::GameObject>(killer);
    _deadDamage = deadDamage;
    // The stage may end before the death clip does: the fall is told at once.
    if (const Engine::GameObject* root = _rootObj.get(); root != nullptr && info.isBoss) {
        Engine::Debug::Log("EnemyAttackSkill boss " + root->name() + " down by " +
                           (killer != nullptr ? killer->name() : std::string("none")));
    }
    drop.DoDrop();
    if (EnemyAnimator* animator = _animator.get()) {
        animator->isDead = true;
        animator->ResetCheckTime();
    }
    // With isDead already set, the zeroed tick makes the next FixedUpdate check the status at once
    // instead of up to 0.5 s later, which stops the boss and drops its target.
    _checkStatusTimeTick = 0.0f;
    if (Engine::AudioSource* audio = deadAudio.get()) {
        audio->Play();
    }
    if (EnemyBossSkillBase* skill = _usingSkill.get()) {
        // The skill is ended directly and not through this class's OnAttackEnd, which would
        // restart the wait and raise the wait flag on a dead boss.
        skill->OnAttackEnd(true);
        _usingSkill = {};
    }
    if (deadCreateEnemyAmount > 0) {
        if (EnemyController* registry = EnemyController::getInstance()) {
            registry->AddEnemyAmountPreActive(deadCreateEnemyAmount);
        }
    }
    // Without an animator no death clip will call back.
    if (!_animator) {
        OnDeadTime();
    }
}

void EnemyAttackSkill::OnDeadTime()
{
    Engine::GameObject* root = _rootObj.get();
    // The kill is credited before the root is tested, so it counts even if the root is already
    // gone. A killer that no longer exists gets nothing.
    if (Engine::GameObject* killer = _killer.get()) {
        PlayerController::OnPlayerKill(killer, _deadDamage, buffOwner.get());
    }
    if (root == nullptr) {
        return;
    }
    if (bloodPoolPrefab) {
        Engine::GameObject* pool = Engine::Instantiate(bloodPoolPrefab.get(),
            root->transform()->position() + Engine::Vector3(0.0f, 0.01f, 0.0f), Engine::Math::Identity());
        const Engine::ParticleSystem* particles = pool->GetComponent<Engine::ParticleSystem>();
        // The pool is an object of its own with its own lifetime, so it doesn't vanish with the
        // root.
        Engine::Destroy(pool, particles != nullptr ? particles->duration : 1.0f);
    }
    for (const Engine::Ref<EnemyDeadEffect>& effect : deadEffects) {
        if (EnemyDeadEffect* e = effect.get()) {
            e->PlayEffect(root);
        }
    }
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "EnemyAttackSkill kill " << info.enemyId << ' ' << root->name() << " by "
             << (_killer ? std::string_view(_killer->name()) : std::string_view("none"));
        line.Log();
    }
    // The delay leaves the effects above a body to work on; this component goes with the root if
    // it sits below it.
    Engine::Destroy(root, deadShowTime);
}
