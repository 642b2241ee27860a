/*
 * Runs an enemy's fighting life, from scaling its stats at creation to destroying its root after
 * death. FixedUpdate drives it: a stopped enemy loses target, warning and action, while an active
 * one counts its wait down, shows a warning and looks for a target. OnAttackTime deals the
 * strike's damage and OnAttackEnd sets the next wait, which a waiting action may fill. The steps
 * share the EnemyAnimator flags, currentTarget and attackWaitTimeTick. Death passes from
 * OnEnemyDead to OnDeadTime, directly or after the death animation.
 */
#include "enemy/attack/EnemyAttack.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/effect/EnemyDeadDown.h"
#include "enemy/effect/EnemyHurtEffect.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/KeptAllocator.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationInstancing.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/container/Int32.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/effect/CriticalShower.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/BuffTypeDef.h"
#include "skill/owner/SceneBuffOwnerMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

QV_REGISTER_TYPE(EnemyAttack)
QV_REGISTER_METHODS(EnemyAttack, OnAttackTime, OnAttackEnd, OnDeadTime)

namespace {

// Gives a pooled instance back after the main particle duration of unscaled time, at once when
// the instance goes first.
void ReturnAfterParticles(Engine::GameObject* instance)
{
    const Engine::ParticleSystem* particles = instance->GetComponent<Engine::ParticleSystem>();
    const float duration = particles != nullptr ? particles->duration : 1.0f;
    // A handle instead of the bare pointer, because the instance may be destroyed before the delay
    // is over.
    const Engine::Ref<Engine::GameObject> kept(instance);
    Utility::GameUnscaledCallback::DelayCallback(instance, duration, [kept](bool) {
        if (Engine::GameObject* go = kept.get()) {
            Utility::GameObjectPool::Return(go);
        }
    });
}

} // namespace

void EnemyAttack::Awake()
{
    _enemyTarget = Engine::Ref<EnemyTarget>(GetComponent<EnemyTarget>());
    _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>());
    _run = Engine::Ref<EnemyRun>(GetComponent<EnemyRun>());
    // Empty entries go first, so a list that holds nothing but empty references still gets the
    // default death effect.
    std::erase_if(deadEffects, [](const Engine::Ref<EnemyDeadEffect>& e) { return !e; });
    if (deadEffects.empty()) {
        deadEffects.emplace_back(gameObject()->AddComponent<EnemyDeadDown>());
    }
    Engine::Transform* parent = transform()->parent();
    _rootObj = Engine::Ref<Engine::GameObject>(parent != nullptr ? parent->gameObject() : gameObject());

    GameGlobalParam* global = GameGlobalParam::getInstance();
    // The template's health is a base value that the global parameters scale; health is copied
    // afterwards so that the enemy starts full.
    info.maxHealth = static_cast<float>(global->CaculateMonsterHp(EnemyInfo::TemplateInt(info.maxHealth, "maxHealth")));
    info.health = info.maxHealth;
    info.gameObject = _rootObj;

    bfSpEffect = std::make_unique<Skill::BuffSpEffect>(gameObject());
    _damage = static_cast<float>(global->CaculateMonsterDamage(EnemyInfo::TemplateInt(info.hitDamage, "hitDamage")));
    info.touchDamage = global->CaculateMonsterDamage(info.touchDamage);

    buffOwner = Engine::MakeKept<Skill::BuffOwner>();
    buffOwner->gameObject = gameObject();
    // The function below holds a bare owner pointer; this handle tells it whether the owner still
    // exists before the pointer is used.
    const std::weak_ptr<const void> life = buffOwner->GetLifeHandle();
    Skill::BuffOwner* owner = buffOwner.get();
    buffOwner->caculateOwnerValue = [owner, life](int type, int key) {
        if (life.expired()) {
            return 0.0f;
        }
        // Type 5 reads the owner's own custom parameter by key, type 3 the global deadDamage, and
        // other types give 0.
        if (type == 5) {
            return static_cast<float>(owner->GetCustomParam(key));
        }
        return type == 3 ? GameGlobalParam::getInstance()->deadDamage : 0.0f;
    };
    // The manager gets a bare pointer, so the owner has to be removed before it is freed;
    // OnDestroy and OnDeadTime both do this.
    Skill::SceneBuffOwnerMgr::getInstance()->AddBuffOwner(owner);

    _attackWarned = false;
    if (EnemyAnimator* animator = _animator.get()) {
        const Engine::Ref<EnemyAttack> self(this);
        // The id is kept because OnDestroy needs it to unsubscribe.
        _stateChangeId = animator->onStateChange.Add([self] {
            if (EnemyAttack* brain = self.get()) {
                brain->CheckCurrentRunStatus();
            }
        });
    }
}

void EnemyAttack::OnDestroy()
{
    if (buffOwner != nullptr) {
        Skill::SceneBuffOwnerMgr::getInstance()->RemoveBuffOwner(buffOwner.get());
    }
    if (EnemyAnimator* animator = _animator.get()) {
        animator->onStateChange.Remove(_stateChangeId);
    }
    _returnWarn();
}

// Falls back from the root found in Awake to the registered enemy object, then to the parent or
// the object itself, so calls made before Awake also get an object.
Engine::GameObject* EnemyAttack::rootObj() const
{
    if (Engine::GameObject* root = _rootObj.get()) {
        return root;
    }
    if (Engine::GameObject* registered = info.enemy.get()) {
        return registered;
    }
    Engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject() : gameObject();
}

// The buff value is a multiplier, and 0 means that no buff applies: a base of 40 with 1.5 gives
// 60, with 0 it stays 40.
float EnemyAttack::damage() const
{
    const float scale = buffOwner != nullptr ? buffOwner->GetBuffValue(Skill::BuffTypeDef::Type_Damage, 0.0f) : 0.0f;
    return scale != 0.0f ? _damage * scale : _damage;
}

float EnemyAttack::GetActionSpeedParameter()
{
    return bfSpEffect != nullptr ? bfSpEffect->GetSpParameter(Skill::BuffSpEffect::BuffSpecialDef::Def_Frozen) : 1.0f;
}

// Combines the frozen and move-speed effects and passes the result to the mover and the clips when
// it has changed, which saves the child search on other calls. The value returned is the mover's
// own, if there is one.
float EnemyAttack::GetMoveSpeedParameter()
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
        if (Engine::GameObject* root = rootObj()) {
            if (Engine::AnimationInstancing* clips = root->GetComponentInChildren<Engine::AnimationInstancing>()) {
                clips->speedParameter = parameter;
            }
        }
    }
    return run != nullptr ? run->speedParameter : parameter;
}

// Not a pure query: it also refreshes the mover's isDaze, so daze has no effect on an enemy
// without EnemyRun. A missing animator counts as stopped, as do death, the entrance and being
// hurt.
EnemyAttack::AttackStatusDef EnemyAttack::GetCurrentRunStatus()
{
    EnemyRun* run = _run.get();
    bool dazed = false;
    if (run != nullptr) {
        const float daze = buffOwner != nullptr ? buffOwner->GetBuffValue(Skill::BuffTypeDef::Type_Daze, 0.0f) : 0.0f;
        run->isDaze = run->canDaze && daze > 0.0f;
        dazed = run->isDaze;
    }
    const EnemyAnimator* animator = _animator.get();
    if (dazed || animator == nullptr || animator->isDead || animator->isAppear || animator->isHurt()) {
        return AttackStatusDef::DefStop;
    }
    return AttackStatusDef::DefAttack;
}

void EnemyAttack::PlayCustomAnimation(const std::string& name)
{
    if (name.empty() || !_animator) {
        return;
    }
    _animator->customAnima(name);
}

void EnemyAttack::StopCustomAnimation(const std::string& name)
{
    // The name must match, so that a late stop does not clear a clip that someone else has set
    // since.
    if (_animator && !name.empty() && _animator->customAnima() == name) {
        _animator->customAnima(std::string());
    }
}

void EnemyAttack::RootLookAt(const Engine::Vector3& point)
{
    Engine::Transform* root = rootObj()->transform();
    const Engine::Vector3 at = root->position();
    // Height is left out to keep the enemy upright, and a point straight above or below leaves the
    // rotation alone.
    const Engine::Vector3 direction(point.x - at.x, 0.0f, point.z - at.z);
    if (Engine::Math::SqrMagnitude(direction) > 0.0f) {
        root->SetRotation(Engine::Math::LookRotation(direction));
    }
}

void EnemyAttack::Update()
{
    // A running action or a locked rotation keeps control of the facing. Otherwise an active
    // warning marker comes before the target, so the enemy keeps facing the marked spot when the
    // target walks away.
    if (!activeAction && !(_run && _run->lockRotation)) {
        if (Engine::GameObject* marker = attackWarnInstance.get(); marker != nullptr && marker->activeSelf()) {
            RootLookAt(marker->transform()->position());
        } else if (Engine::GameObject* target = currentTarget.get()) {
            RootLookAt(target->transform()->position());
        }
    }
}

void EnemyAttack::_setAttackPlayTime(bool onAttack)
{
    if (Engine::AnimationInstancing* clips = rootObj()->GetComponentInChildren<Engine::AnimationInstancing>()) {
        // Attack speed can be raised but not lowered: 1.5 stays 1.5, while 0.5 becomes 1.
        clips->playSpeed = onAttack ? std::max(1.0f, attackPlaySpeed) : 1.0f;
    }
}

void EnemyAttack::_returnWarn()
{
    if (Engine::GameObject* marker = attackWarnInstance.get()) {
        // Cleared before the return, so OnWarnReturn no longer finds a marker here.
        attackWarnInstance = Engine::Ref<Engine::GameObject>();
        Utility::GameObjectPool::Return(marker);
        OnWarnReturn();
    }
    attackWarnInstance = Engine::Ref<Engine::GameObject>();
}

void EnemyAttack::_dropTarget()
{
    currentTarget = Engine::Ref<Engine::GameObject>();
    if (_animator) {
        _animator->isAttack(false);
    }
    _setAttackPlayTime(false);
}

void EnemyAttack::FixedUpdate()
{
    // The timers below run on action time: with a parameter of 0.5 a wait of 2 seconds lasts 4.
    const float dt = Engine::Time::fixedDeltaTime() * GetActionSpeedParameter();
    if (bfSpEffect != nullptr && bfSpEffect->IsDirty(Skill::BuffSpEffect::BuffSpecialDef::Def_MoveSpeed)) {
        GetMoveSpeedParameter();
    }
    checkStatusTimeTick -= dt;
    _checkAttackTimeTick -= dt;
    if (checkStatusTimeTick <= 0.0f) {
        checkStatusTimeTick = 0.5f;
        attackStatus = GetCurrentRunStatus();
    }
    if (attackStatus == AttackStatusDef::DefStop) {
        if (currentTarget) {
            _dropTarget();
        }
        // Forgetting the warning makes the enemy warn afresh once it can act again; otherwise
        // _checkTarget would stay blocked.
        _attackWarned = false;
        if (attackWarnInstance) {
            _returnWarn();
            StopCustomAnimation(attackWarnAnimation);
        }
        ActionLeave();
        return;
    }
    // Not reached while stopped, so the wait stands still during a daze or a hurt.
    attackWaitTimeTick -= dt;
    if (attackWaitTimeTick <= 0.0f) {
        ActionLeave();
        // Must come before the countdown below: a warning that starts here refills
        // _attackWarnTimeTick and so holds the strike back. Without a warning the tick is already
        // spent and the attack begins in this step.
        _checkAttackWarn(dt);
        _attackWarnTimeTick -= dt;
        if (_attackWarnTimeTick <= 0.0f && _animator && _animator->isAttackWait()) {
            _animator->isAttackWait(false);
            if (_animator->isAttack()) {
                OnAttackBegan();
                _setAttackPlayTime(true);
            }
        }
    } else if (IsActionComplete() && keepActionOnWait) {
        // Tells the action how much of the wait is left; SoilFleeAction uses it to decide whether
        // a burrow still fits.
        info.floatParam = attackWaitTimeTick;
        TryActionEnter(info);
    }
    _checkTarget();
}

// Keeps or releases the current target, or takes the one chosen by EnemyTarget, normally every
// half second. It pauses during a warning, so the target is not exchanged between warning and
// strike.
void EnemyAttack::_checkTarget()
{
    if (_attackWarned || stopSearchTarget || _checkAttackTimeTick > 0.0f) {
        return;
    }
    _checkAttackTimeTick = 0.5f;
    Engine::GameObject* root = rootObj();
    const float radius = _getAttackRadis();
    if (Engine::GameObject* target = currentTarget.get()) {
        // An enemy that uses its born position and has no chosen target any more gives up the
        // fight, even with the old target in range.
        if (_enemyTarget && _enemyTarget->isUseBornPosition && !_enemyTarget->target) {
            _dropTarget();
            return;
        }
        const float distance = Engine::Math::Distance(target->transform()->position(), root->transform()->position());
        if (distance > radius || !PlayerController::IsPlayerCanAttack(target) || _checkObstacle()) {
            _dropTarget();
        }
        return;
    }
    bool taken = false;
    if (Engine::GameObject* chosen = _enemyTarget ? _enemyTarget->target.get() : nullptr) {
        const float distance = Engine::Math::Distance(chosen->transform()->position(), root->transform()->position());
        if (distance <= radius) {
            // Set before the check because _checkObstacle reads currentTarget; it is taken back if
            // the line is blocked.
            currentTarget = Engine::Ref<Engine::GameObject>(chosen);
            if (_checkObstacle()) {
                currentTarget = Engine::Ref<Engine::GameObject>();
                _checkAttackTimeTick = 0.1f;
            } else {
                taken = true;
            }
        } else if (distance <= 3.0f * radius) {
            // A target that is close but out of reach is checked more often. With a radius of 4,
            // one at distance 10 is looked at again after 0.1, one at 13 after the usual 0.5.
            _checkAttackTimeTick = 0.1f;
        }
    }
    if (taken) {
        if (_animator) {
            _animator->isAttack(true);
        }
        // If the wait is still running, the attack flag is enough and FixedUpdate starts the
        // strike later. If it is over, the warning starts now, or the attack itself when the
        // animator is not waiting.
        if (attackWaitTimeTick <= 0.0f) {
            _checkAttackWarn(0.0f);
            if (!(_animator && _animator->isAttackWait())) {
                OnAttackBegan();
                _setAttackPlayTime(true);
            }
        }
    } else if (_animator && _animator->isAttack()) {
        // Also covers a target that vanished without passing through _dropTarget.
        _animator->isAttack(false);
        _setAttackPlayTime(false);
    }
}

// The first call with a target starts the warning, and later calls age it. With follow 0.5, hide
// 1.0 and wait 1.2 the marker tracks the target for half a second, stands still until 1.0,
// disappears, and the strike begins at 1.2.
void EnemyAttack::_checkAttackWarn(float dt)
{
    if (_attackWarned) {
        _attackWaitFollowTimeTick -= dt;
        if (_attackWaitFollowTimeTick > 0.0f && currentTarget) {
            OnAttackWarn();
        }
        _attackWaitHideTimeTick -= dt;
        if (_attackWaitHideTimeTick <= 0.0f && !_attackWarnHidden) {
            _attackWarnHidden = true;
            if (Engine::GameObject* marker = attackWarnInstance.get()) {
                // Hidden but still held; _returnWarn gives it back to the pool when the attack
                // ends or is broken off.
                marker->SetActive(false);
                OnWarnHide();
            }
        }
        return;
    }
    if (attackWarnPrefab && currentTarget) {
        _attackWarnTimeTick = attackWarnWait;
        _attackWaitFollowTimeTick = attackWarnWaitFollow;
        _attackWaitHideTimeTick = attackWarnWaitHide;
        OnAttackWarn();
        if (_animator) {
            _animator->isAttackWait(true);
        }
        _attackWarned = true;
    }
}

// Called again on each step of the follow time: the first call fetches the marker, the later ones
// move it. The marker lies either just ahead of the enemy or at the target's position.
void EnemyAttack::OnAttackWarn()
{
    if (!attackWarnInstance) {
        attackWarnInstance = Engine::Ref<Engine::GameObject>(Utility::GameObjectPool::Fetch(attackWarnPrefab.get()));
        _attackWarnHidden = false;
    }
    Engine::GameObject* marker = attackWarnInstance.get();
    Engine::Transform* root = rootObj()->transform();
    const bool locked = _run && _run->lockRotation;
    if (warnForward == WarnForwardType::WarForwardAlongOwner) {
        if (!locked && currentTarget) {
            RootLookAt(currentTarget->transform()->position());
        }
        if (marker != nullptr) {
            marker->transform()->SetPosition(root->position() + root->forward() * 0.3f);
            marker->transform()->SetRotation(Engine::Math::LookRotation(root->forward()));
        }
    } else {
        if (locked) {
            // A marker at the target needs an enemy that can turn towards it, so this pair of
            // settings is refused.
            throw std::runtime_error("EnemyAttack config error. warnFollowOwner is false and lockRotation is true.");
        }
        if (marker != nullptr && currentTarget) {
            marker->transform()->SetPosition(currentTarget->transform()->position());
            marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
            RootLookAt(marker->transform()->position());
        }
    }
    PlayCustomAnimation(attackWarnAnimation);
}

void EnemyAttack::OnAttackBegan()
{
    if (Engine::AudioSource* audio = attackAudio.get()) {
        audio->Play();
    }
    // A custom clip outranks the attack clips in EnemyAnimator, so the strike would not be seen
    // while the warning clip is set.
    StopCustomAnimation(attackWarnAnimation);
}

void EnemyAttack::OnAttackTime()
{
    Engine::GameObject* target = currentTarget.get();
    if (target == nullptr) {
        return;
    }
    PlayerController::OnPlayerDamageByEnemyNear(target, damage(), buffOwner.get());
    // The target is checked again because the damage just dealt may have removed it.
    if (bombPrefabs.empty() || !currentTarget) {
        return;
    }
    float height = transform()->position().y;
    if (const Engine::CharacterController* body = target->GetComponent<Engine::CharacterController>()) {
        // Half the body's height is used as the world height, so a body of 1.8 puts the effect at
        // 0.9; without a controller the enemy's own height serves.
        height = body->height() / 2.0f;
    }
    const Engine::Vector3 at = target->transform()->position();
    for (const Engine::Ref<Engine::GameObject>& bomb : bombPrefabs) {
        Engine::GameObject* instance = Utility::GameObjectPool::Fetch(bomb.get(), target);
        if (instance == nullptr) {
            continue;
        }
        instance->transform()->SetPosition(Engine::Vector3(at.x, height, at.z));
        ReturnAfterParticles(instance);
    }
}

// Ends one strike and picks the next wait. With keepAttackTimes 3 the first two strikes leave a
// wait of 0 and the third resets the count and sets attackWait. Losing the target ends the series
// early.
void EnemyAttack::OnAttackEnd()
{
    ++_keepAttackCount;
    if (_keepAttackCount < keepAttackTimes && currentTarget) {
        attackWaitTimeTick = 0.0f;
    } else {
        _keepAttackCount = 0;
        attackWaitTimeTick = attackWait;
    }
    // Has to be reset after every strike, or the next one would get no warning and _checkTarget
    // would stay blocked.
    _attackWarned = false;
    _returnWarn();
    if (attackWaitTimeTick > 0.0f) {
        if (_animator) {
            _animator->isAttackWait(true);
        }
        info.floatParam = attackWaitTimeTick;
        TryActionEnter(info);
        _setAttackPlayTime(false);
    }
}

// Casts a level ray from the root's position at muzzle height, as long as the flat distance to the
// target. Height differences between the two are therefore ignored.
bool EnemyAttack::_checkObstacle() const
{
    if (!isCheckObstacle || !currentTarget) {
        return false;
    }
    const Engine::Vector3 root = rootObj()->transform()->position();
    const float muzzleY = checkObstacleMuzzle ? checkObstacleMuzzle->position().y : root.y;
    Engine::Vector3 toTarget = currentTarget->transform()->position() - root;
    toTarget.y = 0.0f;
    const float distance = Engine::Math::Magnitude(toTarget);
    // No direction can be formed at zero distance, so the way counts as free.
    if (distance <= 0.0f) {
        return false;
    }
    return Engine::Physics::Raycast(
        Engine::Vector3(root.x, muzzleY, root.z), toTarget / distance, distance, obstacleLayer);
}

// With a positive hurtBulletHeight the effect is placed at that world height, moved from the
// body's axis to the capsule's surface on the camera's side, so that the body does not cover it.
// Otherwise the caller's position is used.
Engine::Vector3 EnemyAttack::HurtEffectPosition(const Engine::Vector3& otherwise) const
{
    if (hurtBulletHeight <= 0.0f) {
        return otherwise;
    }
    Engine::GameObject* root = rootObj();
    const Engine::Vector3 at = root->transform()->position();
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::CapsuleCollider* capsule = root->GetComponent<Engine::CapsuleCollider>();
    if (camera != nullptr && capsule != nullptr) {
        Engine::Vector3 toCamera = camera->transform()->rotation() * Engine::Vector3(0.0f, 0.0f, -1.0f);
        toCamera.y = 0.0f;
        toCamera = Engine::Math::Normalize(toCamera) * capsule->radius();
        return Engine::Vector3(at.x + toCamera.x, hurtBulletHeight, at.z + toCamera.z);
    }
    return Engine::Vector3(at.x, hurtBulletHeight, at.z);
}

void EnemyAttack::OnEnemyHurt()
{
    for (HurtEffect& effect : hurtEffects) {
        // One running instance per effect: further hits do not stack it until the delayed callback
        // lowers the count.
        if (effect.instanceCount != 0) {
            continue;
        }
        Engine::GameObject* instance = Utility::GameObjectPool::Fetch(effect.prefab.get());
        if (instance == nullptr) {
            continue;
        }
        ++effect.instanceCount;
        Engine::Transform* place = effect.playTransform.get();
        if (place != nullptr && effect.posSpace == HurtEffect::EffectPosition::Pos_LocalSpace) {
            instance->transform()->SetParent(place);
            instance->transform()->SetLocalPosition(Engine::Vector3(0.0f));
            instance->transform()->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        } else if (place != nullptr) {
            instance->transform()->SetPositionAndRotation(place->position(), place->rotation());
        }
        // A set height overrides the placement above, and an effect without a place has nowhere
        // else to go.
        if (hurtBulletHeight > 0.0f || place == nullptr) {
            instance->transform()->SetPosition(HurtEffectPosition(rootObj()->transform()->position()));
        }
        const Engine::Ref<EnemyAttack> self(this);
        const Engine::Ref<Engine::GameObject> kept(instance);
        // Points into hurtEffects, so the list must not be resized while a callback is pending.
        // The callback tests self first, since the slot goes away with this component.
        HurtEffect* slot = &effect;
        Utility::GameUnscaledCallback::DelayCallback(instance, effect.playDuration, [self, kept, slot](bool) {
            if (self) {
                slot->instanceCount = std::max(0, slot->instanceCount - 1);
            }
            if (Engine::GameObject* go = kept.get()) {
                Utility::GameObjectPool::Return(go);
            }
        });
    }
    Engine::GameObject* root = rootObj();
    for (const Engine::Ref<EnemyHurtEffect>& effect : enemyHurtEffects) {
        if (EnemyHurtEffect* e = effect.get()) {
            e->OnHurt(root);
        }
    }
    if (buffOwner != nullptr) {
        buffOwner->OnDisappearBuff(Skill::BuffTmpl::BuffDisappearDef::Type_BeDamage);
    }
}

void EnemyAttack::ShowCriticalEffect(std::optional<Game::GameEffectSpace>& effect, float posRadius, int damage)
{
    if (!effect.has_value() || !effect->prefab) {
        return;
    }
    Engine::GameObject* instance = effect->CreateEffect();
    if (instance == nullptr) {
        return;
    }
    // Scatters repeated effects within a cube: a radius of 0.5 shifts each axis by -0.5 to 0.5.
    if (posRadius > 0.0f) {
        const float r = posRadius;
        const float x = Engine::Random::Range(-r, r);
        const float y = Engine::Random::Range(-r, r);
        const float z = Engine::Random::Range(-r, r);
        instance->transform()->SetPosition(instance->transform()->position() + Engine::Vector3(x, y, z));
    }
    if (Game::CriticalShower* shower = instance->GetComponentInChildren<Game::CriticalShower>()) {
        shower->Show(damage);
    }
}

void EnemyAttack::OnEnemyBeCritical(int damage)
{
    ShowCriticalEffect(criticalEffect, criticalPosRadius, damage);
}

void EnemyAttack::OnEnemyBeSuperCritical(int damage)
{
    ShowCriticalEffect(superCriticalEffect, criticalPosRadius, damage);
}

// Begins the death: it pays the drop and announces what the death effects will create. Killer and
// damage are stored because OnDeadTime reports the kill later.
void EnemyAttack::OnEnemyDead(Engine::GameObject* killer, float deadDamage)
{
    _killer = Engine::Ref<Engine::GameObject>(killer);
    _deadDamage = deadDamage;
    drop.DoDrop();
    int created = 0;
    for (const Engine::Ref<EnemyDeadEffect>& effect : deadEffects) {
        if (EnemyDeadEffect* e = effect.get()) {
            // The sum stops at the integer limit instead of wrapping to a negative count, which
            // the test below would discard.
            created = Utility::SaturatingAdd(created, e->AnnounceAtDeath());
        }
    }
    if (created > 0) {
        if (EnemyController* registry = EnemyController::getInstance()) {
            // Registered before PlayEffect runs in OnDeadTime, so the count already includes the
            // newcomers while the death animation plays.
            registry->AddEnemyAmountPreActive(created);
        }
    }
    // Without a death animation no event would ever arrive, so the second half of the death runs
    // at once.
    if (skipDeadAnima || !_animator) {
        OnDeadTime();
        return;
    }
    _animator->isDead = true;
    // isDead is a plain field that does not touch the check timer, so without this the death clip
    // could come up to half a second late.
    _animator->ResetCheckTime();
    if (Engine::AudioSource* audio = deadAudio.get()) {
        audio->Play();
    }
}

// Second half of the death: leaves the blood effect, ends the buffs, plays the death effects,
// reports the kill and removes the enemy.
void EnemyAttack::OnDeadTime()
{
    Engine::GameObject* root = rootObj();
    if (bloodPoolPrefab) {
        // Raised by 0.01 so that it does not lie in the same plane as the ground.
        Engine::GameObject* pool = Engine::Instantiate(bloodPoolPrefab.get(),
            root->transform()->position() + Engine::Vector3(0.0f, 0.01f, 0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        const Engine::ParticleSystem* particles = pool->GetComponent<Engine::ParticleSystem>();
        Engine::Destroy(pool, particles != nullptr ? particles->duration : 1.0f);
    }
    if (buffOwner != nullptr) {
        // Clears the buffs and unregisters the owner, but keeps the object, which the kill report
        // below still receives.
        buffOwner->Clear();
        Skill::SceneBuffOwnerMgr::getInstance()->RemoveBuffOwner(buffOwner.get());
    }
    for (const Engine::Ref<EnemyDeadEffect>& effect : deadEffects) {
        if (EnemyDeadEffect* e = effect.get()) {
            e->PlayEffect(root);
        }
    }
    // The line is built only for a log that someone reads: kills come every few frames.
    if (Engine::Debug::IsHeard()) {
        Engine::LogLine line;
        line << "EnemyAttack kill " << info.enemyId << ' ' << root->name() << " by "
             << (_killer ? std::string_view(_killer->name()) : std::string_view("none"));
        line.Log();
    }
    // The killer may have been destroyed since the fatal hit; then the kill is credited to nobody.
    if (Engine::GameObject* killer = _killer.get()) {
        PlayerController::OnPlayerKill(killer, _deadDamage, buffOwner.get());
    }
    // Comes last because the effects and the log use the root; deadShowTime leaves the body
    // visible for a while.
    Engine::Destroy(root, deadShowTime);
}
