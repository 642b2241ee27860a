#pragma once
// The ranged monster attack: pooled bullets from one muzzle or a fan of muzzles, aimed at the
// target, at a warning marker or along the muzzle, shaped by the monster's shooting buffs. Also
// the contract between any shooter and the ground marker that predicts its shots, with the
// spread formulas shooters and markers share.
#include "enemy/attack/EnemyAttack.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "hero/bullet/BulletExtraInfo.h"
#include "hero/gun/ShootTarget.h"
#include "skill/owner/BuffOwner.h"

#include <cmath>

#include <vector>

class EnemyAttackBullet : public EnemyAttack {
    QV_COMPONENT(EnemyAttackBullet, EnemyAttack, "EnemyAttackBullet")

public:
    class IEnemyAttackWarn {
    public:
        virtual ~IEnemyAttackWarn() = default;
        // Lays the marker out for a shot from muzzle by the shooter whose buffs are self; called
        // again in every step while the marker follows, so it must be repeatable.
        virtual void OnAttackWarn(Skill::BuffOwner& self, Engine::Transform* muzzle, Engine::Transform* target) = 0;
        // One shot at each listed marker; null: one shot at the marker itself.
        virtual const std::vector<Engine::Ref<Engine::GameObject>>* GetMultAttackWarns() const { return nullptr; }
    };

    class ShootEffect {
        QV_TYPE_NAME("EnemyAttackBullet.ShootEffect")

    public:
        enum class EffectPosition : int { PosLocalSpace = 0, PosWorldSpace = 1 };

        Engine::Ref<Engine::GameObject> prefab;
        // Played at the muzzle that fires, at every muzzle.
        bool isPlayAtMuzzle = false;
        Engine::Ref<Engine::Transform> playTransform;
        float playDuration = 1.0f;
        EffectPosition posSpace = EffectPosition::PosLocalSpace;
        QV_JSON(ShootEffect, prefab, isPlayAtMuzzle, playTransform, playDuration, posSpace)
    };

    Engine::Ref<Engine::GameObject> bullet;
    Engine::Ref<Engine::Transform> muzzle;
    std::vector<ShootEffect> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    bool isHideWarnOnAttack = false;
    // Muzzles including the main one; interlaced fans need an odd count.
    int muzzleCount = 1;
    float intervalAngle = 0.0f;
    bool isInterlace = false;
    bool isFixedShootDirection = false;
    float fixedAngle = 0.0f;
    bool lockShootDirection = false;
    QV_FIELDS(bullet, muzzle, shootEffects, shootAudio, isHideWarnOnAttack, muzzleCount, intervalAngle, isInterlace,
        isFixedShootDirection, fixedAngle, lockShootDirection)

    // Direction i of count spread over angle degrees around d (yaw only); a single shot keeps d.
    static Engine::Vector3 SpreadAngleDirection(const Engine::Vector3& d, float angle, int count, int i);
    // Sideways offset i of count spread over width across d; a single shot stays on the line.
    static Engine::Vector3 SpreadSideOffset(const Engine::Vector3& d, float width, int count, int i);
    // The first component of the object implementing the marker contract, or null.
    static IEnemyAttackWarn* FindWarn(const Engine::GameObject* marker);
    // The shot record of a monster's volley: throw, rebound and accuracy from its buffs.
    static BulletExtraInfo::Ptr CreateShotExtra(const Skill::BuffOwner& owner);
    // A monster's hits on heroes: the check and the long-range damage entry.
    static Gun::ShootCheckTarget HeroCheck();
    static Gun::ShootTarget HeroLongDamage();
    // The bullets of one volley from p along d: the angle spread, else the sideways spread, else
    // one; shot(start, direction) for each.
    template <class F>
    static void ForEachShot(const Skill::BuffOwner& owner, const Engine::Vector3& p, const Engine::Vector3& d, F&& shot);

    void Awake() override;
    // The shot: the attack clip's event at the moment the bullets leave.
    void OnAttackBulletTime();
    void OnAttackEnd() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& muzzles() const { return _muzzles; }
    const std::vector<Engine::Ref<Engine::GameObject>>& attackWarns() const { return _attackWarns; }

protected:
    void OnAttackBegan() override;
    void OnAttackWarn() override;
    void OnWarnHide() override;
    void OnWarnReturn() override;

private:
    void _buildMuzzles();
    bool _blindRandPosition(const Engine::Vector3& position, Engine::Vector3& blinded) const;
    void PlayShootEffects(bool onlyPlayMuzzleEffect, Engine::Transform* effectMuzzle);
    void DoBulletShoot(bool useMuzzleForward, Engine::Transform* shotMuzzle, const Engine::Vector3& targetPosition,
        Engine::Transform* target);
    void OneMuzzleShoot(Engine::Transform* shotMuzzle, Engine::Ref<Engine::GameObject>& marker, bool onlyPlayMuzzleEffect);

    std::vector<Engine::Ref<Engine::GameObject>> _muzzles;
    std::vector<Engine::Ref<Engine::GameObject>> _attackWarns;
    Engine::Vector3 _initForward{0.0f, 0.0f, 1.0f};
    Engine::Vector3 _lockShootTargetPos{0.0f};
};

template <class F>
void EnemyAttackBullet::ForEachShot(const Skill::BuffOwner& owner, const Engine::Vector3& p, const Engine::Vector3& d, F&& shot)
{
    using Type = Skill::BuffOwner::BuffTypeDef;
    const int a = static_cast<int>(std::ceil(owner.GetBuffValue(Type::Type_MultShootAngle, 0.0f)));
    if (a > 0) {
        const float spread = owner.GetBuffParam(Type::Type_MultShootAngle, 0.0f);
        for (int i = 0; i < a; ++i) {
            shot(p, SpreadAngleDirection(d, spread, a, i));
        }
        return;
    }
    const int m = static_cast<int>(std::ceil(owner.GetBuffValue(Type::Type_MultShootDistance, 0.0f)));
    if (m > 0) {
        const float width = owner.GetBuffParam(Type::Type_MultShootDistance, 0.0f);
        for (int i = 0; i < m; ++i) {
            shot(p + SpreadSideOffset(d, width, m, i), d);
        }
        return;
    }
    shot(p, d);
}
