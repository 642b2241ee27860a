/*
 * Fires a boss's volleys and settles when the skill is over. When the warning ends, the clip style
 * is set and turning begins; each OnAttackTime then picks an aim, fires through DoBulletShoot and
 * arms a timer. When that timer runs out, FixedUpdate either ends the skill through the brain or
 * begins another warning. _shootCount ties these together: it selects the step of the fan, caps
 * the volleys and decides between ending and repeating.
 */
#include "enemy/boss/EnemyBossSkillBullet.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/attack/EnemyAttackBullet.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletExtraInfoPool.h"
#include "hero/bullet/IBullet.h"
#include "hero/squad/PlayerController.h"
#include "skill/buff/BuffTypeDef.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>

QV_REGISTER_TYPE(EnemyBossSkillBullet)
QV_REGISTER_TYPE(EnemyBossSkillBullet::BulletCaculate)

namespace {

Engine::Vector3 ForwardOf(const Engine::Vector3& euler) { return Engine::Math::Rotate(Engine::Math::Euler(euler), Engine::Math::kForward); }

} // namespace

Engine::Transform* EnemyBossSkillBullet::_shotTarget() const
{
    // The marker comes before the hero, so shots go to the warned spot even if the hero has since
    // left it.
    if (Engine::GameObject* marker = _attackWarnInstance.get()) {
        return marker->transform();
    }
    Engine::GameObject* target = _attackTarget.get();
    return target != nullptr ? target->transform() : nullptr;
}

void EnemyBossSkillBullet::OnAttackBegan()
{
    EnemyBossSkillWarnBase::OnAttackBegan();
    // The reset belongs to this override alone: FixedUpdate calls the base version for a repeated
    // warning, and so keeps the count.
    _shootCount = 0;
}

void EnemyBossSkillBullet::_caculateAttackWarnTransform()
{
    Engine::GameObject* marker = _attackWarnInstance.get();
    Engine::GameObject* target = _attackTarget.get();
    if (marker == nullptr || target == nullptr) {
        return;
    }
    Engine::Vector3 aim = target->transform()->position();
    if (BulletCaculate* first = posCaculateFirst.get(); first != nullptr && muzzle) {
        Engine::Vector3 start = muzzle->position();
        Engine::Vector3 direction = Engine::Math::Rotate(muzzle->rotation(), Engine::Math::kForward);
        // Only the adjusted aim is used; changes to start and direction are dropped with these
        // locals.
        first->DoCaculate(start, direction, target->transform(), aim);
    }
    marker->transform()->SetPosition(aim);
    marker->transform()->SetLocalScale(Engine::Vector3(attackWarnScale));
}

void EnemyBossSkillBullet::OnAttackWarnEnd()
{
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(attackStyle);
    }
    _onAttacking = true;
    // A timer left from the volley before a repeated warning must not fire into the new attack.
    _autoEndTime = 0;
    rotateOnAttack.DoReset();
}

void EnemyBossSkillBullet::_armAutoEnd()
{
    if (autoAttackEndTime > 0) {
        // Each volley pushes the end back: with 500 set, a volley at 12000 ends at 12500 unless
        // another follows. A setting of 0 leaves the ending to the clip.
        _autoEndTime = Game::GameLogicGlobal::getInstance()->timeCount + autoAttackEndTime;
    }
}

void EnemyBossSkillBullet::OnAttackTime()
{
    Engine::Transform* target = _shotTarget();
    if (target == nullptr) {
        ++_shootCount; // a vanished hero still counts, so the skill can end by itself
        _armAutoEnd();
        return;
    }
    // With muzzleAmount 3, counts 0, 1 and 2 fire and a fourth event is ignored without moving the
    // timer. A value of 0 or less sets no cap.
    if (muzzleAmount > 0.0f && static_cast<float>(_shootCount) >= muzzleAmount) {
        return;
    }
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (brain == nullptr || brain->buffOwner == nullptr) {
        return;
    }
    const Gun::ShootCheckTarget check = [](Engine::GameObject* obj) { return PlayerController::IsPlayerCanAttack(obj); };
    const Gun::ShootTarget hit = [](Engine::GameObject* obj, float damage, int accuracy, int style) {
        PlayerController::OnPlayerDamageBoss(obj, damage, accuracy, style);
    };
    const EnemyAttackBullet::IEnemyAttackWarn* warn = EnemyAttackBullet::FindWarn(_attackWarnInstance.get());
    const std::vector<Engine::Ref<Engine::GameObject>>* list = warn != nullptr ? warn->GetMultAttackWarns() : nullptr;
    if (list != nullptr) {
        // Copied: a volley may change the marker's list.
        const std::vector<Engine::Ref<Engine::GameObject>> markers = *list;
        for (const Engine::Ref<Engine::GameObject>& sub : markers) {
            if (Engine::GameObject* s = sub.get()) {
                // Each sub-marker's volley raises _shootCount, so three markers move the fan on by
                // three steps in one event.
                DoBulletShoot(*brain->buffOwner, s->transform(), check, hit);
            }
        }
    } else {
        DoBulletShoot(*brain->buffOwner, target, check, hit);
    }
    _armAutoEnd();
}

void EnemyBossSkillBullet::DoBulletShoot(Skill::BuffOwner& self, Engine::Transform* target,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc)
{
    Engine::Transform* m = _getMuzzle();
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (m == nullptr || target == nullptr || brain == nullptr) {
        return;
    }
    const Engine::Vector3 e = Engine::Math::EulerAngles(m->rotation());
    const float k = static_cast<float>(_shootCount);
    // There is one step fewer than volleys, so the first and last land on the fan's edges: amount
    // 3 with angle 60 and distance 2 gives yaws of -30, 0 and 30 and shifts of -1, 0 and 1.
    const float steps = muzzleAmount > 1.0f ? muzzleAmount - 1.0f : 0.0f;
    const float a = steps > 0.0f ? muzzleAngle / steps : 0.0f;
    const float s = steps > 0.0f ? muzzleDistance / steps : 0.0f;
    Engine::Vector3 v = ForwardOf(Engine::Vector3(e.x, e.y - muzzleAngle / 2.0f + a * k, e.z));
    Engine::Vector3 p =
        m->position() + ForwardOf(Engine::Vector3(e.x, e.y + 90.0f, e.z)) * (-muzzleDistance / 2.0f + s * k);

    using Type = Skill::BuffTypeDef;
    BulletExtraInfo::Ptr extra = BulletExtraInfoPool::Get();
    extra->redirectRadius = 6.0f;
    extra->reboundAmount = bulletRebound;
    extra->accuracy = static_cast<int>(self.GetBuffValue(Type::Type_Accuracy, 0.0f));
    // With a marker the first adjuster has already shaped the marker's position, so it is not
    // applied again. Here only its changes to p and v last, as each bullet works out its own aim.
    if (!_attackWarnInstance) {
        if (BulletCaculate* first = posCaculateFirst.get()) {
            Engine::Vector3 aim = target->position();
            first->DoCaculate(p, v, target, aim);
        }
    }

    // All bullets of the volley get a pointer to this one local, which is valid only until this
    // method returns.
    const Game::GameTransform snapshot(target);
    const auto one = [&](Engine::Vector3 start, const Engine::Vector3& d) {
        if (bulletRandStartDistance > 0.0f) {
            const int r = Game::GameLogicGlobal::getInstance()->rand->Range(0, 1000);
            // A draw of 250 with a distance of 2 moves the start 0.5 forward. This comes before
            // the adjuster, which thus sees the shifted start.
            start += Engine::Math::Normalize(d) * (static_cast<float>(r) / 1000.0f * bulletRandStartDistance);
        }
        Engine::Vector3 direction = d;
        Engine::Vector3 aim = target->position();
        if (BulletCaculate* adjust = posCaculate.get()) {
            adjust->DoCaculate(start, direction, target, aim);
        }
        Engine::GameObject* shot = Utility::GameObjectPool::Fetch(bullet.get());
        IBullet* b = shot != nullptr ? shot->GetComponent<IBullet>() : nullptr;
        if (b == nullptr) {
            return;
        }
        Engine::Transform* shooter = self.gameObject ? self.gameObject->transform() : nullptr;
        // externalDamage is added after the damage buff and is not scaled by it: a base of 100
        // with 1.5 and 20 extra gives 170.
        b->Shoot(shooter, start, direction, &snapshot, aim, brain->damage() + externalDamage, checkFunc, damageFunc, extra);
    };
    const auto sideways = [&](const Engine::Vector3& start, const Engine::Vector3& d) {
        // Fractions round up, so 1.2 gives two bullets. The count replaces the single bullet and
        // is not added to it.
        const int count = static_cast<int>(std::ceil(self.GetBuffValue(Type::Type_MultShootDistance, 0.0f)));
        if (count <= 0 || !bulletCanMultShootDistance) {
            one(start, d);
            return;
        }
        const float width = self.GetBuffParam(Type::Type_MultShootDistance, 0.0f);
        for (int i = 0; i < count; ++i) {
            one(start + EnemyAttackBullet::SpreadSideOffset(d, width, count, i), d);
        }
    };
    const int n = static_cast<int>(std::ceil(self.GetBuffValue(Type::Type_MultShootAngle, 0.0f)));
    if (n <= 0 || !bulletCanMultShootAngle) {
        sideways(p, Engine::Math::Normalize(v));
    } else {
        const float spread = self.GetBuffParam(Type::Type_MultShootAngle, 0.0f);
        // The spreads multiply: three angles with two sideways places make six bullets.
        for (int i = 0; i < n; ++i) {
            sideways(p, EnemyAttackBullet::SpreadAngleDirection(v, spread, n, i));
        }
    }
    ++_shootCount;
    shootEffects.Play();
}

void EnemyBossSkillBullet::FixedUpdate()
{
    _warnStep();
    if (autoAttackEndTime > 0 && _autoEndTime > 0 && Game::GameLogicGlobal::getInstance()->timeCount >= _autoEndTime) {
        _autoEndTime = 0;
        // With muzzleAmount 3, two volleys lead to another warning and three end the skill.
        if (muzzleAmount <= static_cast<float>(_shootCount)) {
            if (EnemyAttackSkill* brain = _enemyAttackSkill.get()) {
                // Going through the brain frees it for the next skill and restarts its wait; it
                // calls this skill's OnAttackEnd in turn.
                brain->OnAttackEnd(false);
            }
            return;
        }
        EnemyBossSkillWarnBase::OnAttackBegan();
    }
    if (_onAttacking) {
        if (Engine::Transform* target = _shotTarget()) {
            if (EnemyAttackSkill* brain = _enemyAttackSkill.get()) {
                rotateOnAttack.DoUpdate(Engine::Time::fixedDeltaTime(), target->gameObject(), brain->rootObj());
            }
        }
    }
}

bool EnemyBossSkillBullet::OnAttackEnd(bool force)
{
    EnemyBossSkillWarnBase::OnAttackEnd(force);
    _autoEndTime = 0;
    _onAttacking = false;
    // This skill never refuses to end, so a clip's "AttackEnd" stops it even with volleys left.
    return true;
}
