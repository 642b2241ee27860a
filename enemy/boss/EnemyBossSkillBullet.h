#pragma once
// The boss's ranged skill: a warning marker, then one volley of pooled bullets at each
// "DoAttack". Successive volleys step across a fan (a turn and a sideways shift per volley) and
// each volley is widened by the boss's angle and sideways spread buffs. It ends with the clip's
// "AttackEnd", or by itself some time after its last volley. Every bullet deals boss damage.
#include "enemy/boss/EnemyBossSkillWarnBase.h"
#include "engine/TypeRegistry.h"
#include "framework/effect/GameShootEffect.h"
#include "hero/gun/ShootTarget.h"

namespace Skill {
class BuffOwner;
}

class EnemyBossSkillBullet : public EnemyBossSkillWarnBase {
    QV_COMPONENT(EnemyBossSkillBullet, EnemyBossSkillWarnBase, "EnemyBossSkillBullet")

public:
    // Adjusts a shot: its start point, direction and aim point are in-out.
    class BulletCaculate : public Engine::Component {
        QV_COMPONENT(BulletCaculate, Engine::Component, "EnemyBossSkillBullet.BulletCaculate")

    public:
        virtual void DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection,
            const Engine::Transform* target, Engine::Vector3& targetPosition) = 0;
    };

    Engine::Ref<Engine::GameObject> bullet;
    Engine::Ref<Engine::Transform> muzzle;
    Game::GameShootEffect shootEffects;
    EnemyAttackSkill::RotationOnAttack rotateOnAttack;
    // The yaw fan and the sideways fan across the volleys.
    float muzzleAngle = 0.0f;
    float muzzleDistance = 0.0f;
    // Volleys per skill when above 0; above 1 it also divides the fans.
    float muzzleAmount = 1.0f;
    int bulletRebound = 0;
    float bulletRandStartDistance = 0.0f;
    // Logic milliseconds after each volley to the automatic end (or a new warning).
    int autoAttackEndTime = 0;
    float externalDamage = 0.0f;
    int attackStyle = 1;
    bool bulletCanMultShootAngle = true;
    bool bulletCanMultShootDistance = true;
    Engine::Ref<BulletCaculate> posCaculate;
    Engine::Ref<BulletCaculate> posCaculateFirst;
    QV_FIELDS(bullet, muzzle, shootEffects, rotateOnAttack, muzzleAngle, muzzleDistance, muzzleAmount, bulletRebound,
        bulletRandStartDistance, autoAttackEndTime, externalDamage, attackStyle, bulletCanMultShootAngle,
        bulletCanMultShootDistance, posCaculate, posCaculateFirst)

    void OnAttackBegan() override;
    // One volley (or one per listed sub-marker).
    void OnAttackTime() override;
    bool OnAttackEnd(bool force) override;
    void FixedUpdate() override;

    int shootCount() const { return _shootCount; }

protected:
    void _caculateAttackWarnTransform() override;
    void OnAttackWarnEnd() override;
    virtual Engine::Transform* _getMuzzle() { return muzzle.get(); }
    // One volley toward target.
    virtual void DoBulletShoot(Skill::BuffOwner& self, Engine::Transform* target, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc);

    int _shootCount = 0;

private:
    Engine::Transform* _shotTarget() const;
    void _armAutoEnd();

    int _autoEndTime = 0;
    bool _onAttacking = false;
};
