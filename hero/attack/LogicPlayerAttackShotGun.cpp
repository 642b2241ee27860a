/*
 * Aims a gun, fires one volley and schedules the double-shot repeats. TryAttack looks for a target
 * and stores it in _shootTarget, then either fires at once or starts an animation whose "DoAttack"
 * event fires later. _doAttack takes one damage snapshot and hands it to _doGunShoot for the first
 * volley and for each timed repeat. In animated mode "AttackEnd" clears _shootTarget, which ends
 * the attack.
 */
#include "hero/attack/LogicPlayerAttackShotGun.h"

#include "engine/GameObject.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackShotGun)

namespace {
using T = Skill::BuffTmpl;
} // namespace

// Null when the hero or its record is not set; _doAttack then fires a single volley.
PlayerBuffs* LogicPlayerAttackShotGun::_buffs() const
{
    return self != nullptr && self->info != nullptr ? self->info->buffs.get() : nullptr;
}

void LogicPlayerAttackShotGun::Init()
{
    // A gun with no bullet never fires: its hero could never clear a room.
    if (!gun.bullet) {
        QV::QvMain::QuitGame("LogicPlayerAttackShotGun " + gameObject()->name() + " gun has no bullet");
    }
    gun.Initialize(gameObject());
    _animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

bool LogicPlayerAttackShotGun::TryAttack(int attackWaitTime, Engine::Transform*& target)
{
    target = nullptr;
    if (IsHeldByMoving()) {
        _shootTarget.reset();
        return false;
    }
    const Engine::Transform* mz = muzzle.get();
    if (mz == nullptr ||
        !gun.IsCanShoot(_buffs(), actionIndex, mz->position(), mz->rotation(), LogicPlayerAttackBullet::EnemyCheck(),
            _shootTarget)) {
        _shootTarget.reset();
        return false;
    }
    // The target is reported before the interval check, so the caller learns it even when the call
    // returns false because the shot must still wait.
    target = _shootTarget->realTransform.get();
    const int interval = EffectiveInterval();
    if (attackWaitTime < interval || !TrySpendMp()) {
        return false;
    }
    if (isUseAnimaEvent) {
        // A value of 0 or less leaves the animator alone, and "AttackEnd" repeats the test so that
        // it resets only what was set here.
        if (actionSkillId > 0 && _animator) {
            _animator->SetInteger("SkillId", actionSkillId);
        }
        UpdateChangedAttackSpeed(interval);
    } else {
        _doAttack();
    }
    return true;
}

bool LogicPlayerAttackShotGun::IsAttackOver() { return !isUseAnimaEvent || !_shootTarget; }

void LogicPlayerAttackShotGun::OnAttackEvent(std::string_view evtName)
{
    if (!isUseAnimaEvent || !_shootTarget) {
        return;
    }
    if (evtName == "DoAttack") {
        _doAttack();
    } else if (evtName == "AttackEnd") {
        if (actionSkillId > 0 && _animator) {
            _animator->SetInteger("SkillId", 0);
        }
        _shootTarget.reset();
    }
}

void LogicPlayerAttackShotGun::_doAttack()
{
    // Copied because "AttackEnd" may clear _shootTarget before the later repeats fire at it.
    const std::optional<Game::GameTransform> target = _shootTarget;
    const PlayerAttackDamage snapshot(self, skillRatio, actionIndex);
    PlayerBuffs* buffs = _buffs();
    const int shots = buffs != nullptr ? buffs->CaculateBuffValue(T::Type_DoubleShoot, 1, actionIndex) : 1;
    const int gap = buffs != nullptr ? buffs->CaculateBuffParam(T::Type_DoubleShoot, 0) : 0;
    const Engine::Transform* mz = muzzle.get();
    if (shots > 0 && mz != nullptr) {
        const Game::GameTransform* aimed = target ? &*target : nullptr;
        _doGunShoot(snapshot, mz->position(), mz->rotation(), aimed);
        PlayShootEffects(aimed);
        GameLogicGlobal& g = *GameLogicGlobal::getInstance();
        for (int k = 1; k < shots; ++k) {
            // Volley k comes k gaps after the first: at timeCount 5000 with 3 shots and a gap of
            // 100, the repeats fall at 5100 and 5200. The sum is made in 64 bits and capped, so a
            // large gap cannot overflow the timer's int.
            const int64_t at = static_cast<int64_t>(g.timeCount) + static_cast<int64_t>(k) * gap;
            g.timer.AddTimer(static_cast<int>(std::min<int64_t>(at, INT32_MAX)),
                [action = Engine::Ref<LogicPlayerAttackShotGun>(this), snapshot, target](int) {
                    // The action may be gone when the repeat is due, and the repeat is then
                    // dropped. The muzzle is read anew, so the volley leaves from its current
                    // place, with the first volley's target and snapshot.
                    LogicPlayerAttackShotGun* act = action.get();
                    const Engine::Transform* from = act != nullptr ? act->muzzle.get() : nullptr;
                    if (from == nullptr) {
                        return false;
                    }
                    const Game::GameTransform* aimed = target ? &*target : nullptr;
                    act->_doGunShoot(snapshot, from->position(), from->rotation(), aimed);
                    act->PlayShootEffects(aimed);
                    return false;
                },
                true);
        }
    }
    OnAttacked(true);
}

void LogicPlayerAttackShotGun::_doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
    const Engine::Quaternion& muzzleRotation, const Game::GameTransform* shootTarget)
{
    // 10000 is the neutral damage base: OnHit subtracts it again, so a bullet that brings it back
    // unchanged gets no bonus or loss.
    gun.Shoot(_buffs(), actionIndex, 10000.0f, muzzlePosition, muzzleRotation, shootTarget,
        LogicPlayerAttackBullet::EnemyCheck(), atkDamage.HitCallback(*this));
}

void LogicPlayerAttackShotGun::PlayShootEffects(const Game::GameTransform* target)
{
    onAttack.Invoke();
    ShootEffect::PlayAll(transform(), shootAudio.get(), shootEffects, target);
}

} // namespace Game
