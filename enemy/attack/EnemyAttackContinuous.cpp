/*
 * Runs an attack that keeps one pooled stream object at the muzzle and switches it on and off,
 * with an optional warm-up effect before it. OnEnable fetches both objects and OnDisable returns
 * them, so attacks in between reuse them. OnAttackBegan enters the warm-up or the stream, Update
 * counts the phase down while the attack animation plays, and _cancel is the common way back to
 * idle. Target search and rotation lock are held for the whole attack and restored by _cancel.
 */
#include "enemy/attack/EnemyAttackContinuous.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "enemy/move/EnemyRun.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/squad/PlayerController.h"

QV_REGISTER_TYPE(EnemyAttackContinuous)

namespace {

// Parented to the muzzle keeping the template's local placement.
void UnderMuzzle(Engine::GameObject* obj, Engine::Transform* muzzle)
{
    if (obj != nullptr && muzzle != nullptr) {
        obj->transform()->SetParent(muzzle, false);
    }
}

} // namespace

void EnemyAttackContinuous::OnEnable()
{
    EnemyAttack::OnEnable();
    _speedFactor = GetActionSpeedParameter();
    if (Engine::GameObject* stream = Utility::GameObjectPool::Fetch(bullet.get())) {
        _bullet = Engine::Ref<Engine::GameObject>(stream);
        UnderMuzzle(stream, muzzle.get());
        // A plain pointer into the pooled object, so its users check _bullet as well before
        // calling it.
        _bulletComponent = stream->GetComponent<ContinuousBullet>();
    }
    if (prepareTime > 0.01f && preparePrefab) {
        if (Engine::GameObject* prepare = Utility::GameObjectPool::Fetch(preparePrefab.get())) {
            _prepare = Engine::Ref<Engine::GameObject>(prepare);
            UnderMuzzle(prepare, muzzle.get());
            _prepareEffect = Engine::Ref<Engine::ParticleSystem>(prepare->GetComponentInChildren<Engine::ParticleSystem>(true));
        }
    }
}

void EnemyAttackContinuous::OnDisable()
{
    if (Engine::ParticleSystem* effect = _prepareEffect.get()) {
        effect->Stop();
    }
    if (Engine::GameObject* stream = _bullet.get()) {
        Utility::GameObjectPool::Return(stream);
    }
    if (Engine::GameObject* prepare = _prepare.get()) {
        Utility::GameObjectPool::Return(prepare);
    }
    // Cleared once returned, because the pool may hand the same objects to another user.
    _bullet = {};
    _bulletComponent = nullptr;
    _prepare = {};
    _prepareEffect = {};
    EnemyAttack::OnDisable();
}

void EnemyAttackContinuous::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    // Must come before the lock is saved below: if an attack is restarted midway, this restores
    // the old lock first, otherwise the value forced by the previous attack would be saved as the
    // original. It also clears stopSearchTarget, which is set again afterwards.
    _cancel();
    if (Engine::GameObject* marker = attackWarnInstance.get()) {
        RootLookAt(marker->transform()->position());
    } else if (Engine::GameObject* target = currentTarget.get()) {
        RootLookAt(target->transform()->position());
    }
    stopSearchTarget = true;
    if (EnemyRun* r = run()) {
        _oldLockRotation = r->lockRotation;
        if (!canRotateWhenAttack) {
            r->lockRotation = true;
        }
    }
    if (prepareTime > 0.01f && _prepareEffect) {
        _state = State::Prepare;
        _timeTick = prepareTime;
        _prepareEffect->Play();
        return;
    }
    _startStream();
}

void EnemyAttackContinuous::_startStream()
{
    _state = State::Attacking;
    _timeTick = attackDuration;
    if (_bulletComponent != nullptr && _bullet) {
        // Hits of the stream enter as near damage, not through the long-range entry that
        // EnemyAttackBullet provides.
        const Gun::ShootTarget near = [](Engine::GameObject* obj, float damage, int accuracy, int style) {
            PlayerController::OnPlayerDamageNear(obj, damage, accuracy, style);
        };
        _bulletComponent->BeginAttack(*this, EnemyAttackBullet::HeroCheck(), near);
    }
}

void EnemyAttackContinuous::_cancel()
{
    if (_state == State::Attacking && _bulletComponent != nullptr && _bullet) {
        _bulletComponent->StopAttack();
    } else if (_state == State::Prepare) {
        if (Engine::ParticleSystem* effect = _prepareEffect.get()) {
            effect->Stop();
        }
    }
    // The saved lock is meaningful only after an attack has begun, so a call while idle must not
    // write it back.
    if (_state != State::NotAttack) {
        stopSearchTarget = false;
        if (EnemyRun* r = run()) {
            r->lockRotation = _oldLockRotation;
        }
    }
    _state = State::NotAttack;
}

void EnemyAttackContinuous::Update()
{
    EnemyAttack::Update();
    if (_state == State::NotAttack) {
        return;
    }
    const EnemyAnimator* anim = animator();
    const bool attacking = anim != nullptr && anim->isAttack();
    if (attacking) {
        // Time passes only during the attack animation and at action speed: a duration of 3 with a
        // factor of 2 lasts 1.5 seconds.
        _timeTick -= Engine::Time::deltaTime() * _speedFactor;
    }
    if (attacking && _timeTick <= 0.0f && _state == State::Prepare) {
        if (Engine::ParticleSystem* effect = _prepareEffect.get()) {
            effect->Stop();
        }
        _startStream();
        // Leaves at once so that the new stream gets at least one frame before its own timer is
        // judged.
        return;
    }
    // Losing the attack animation ends either phase early. State is restored before OnAttackEnd,
    // so the base class sees an idle attack.
    if (!attacking || (_timeTick <= 0.0f && _state == State::Attacking)) {
        _cancel();
        OnAttackEnd();
    }
}
