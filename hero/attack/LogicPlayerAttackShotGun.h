/*
 * Lays out an attack whose aim lives in _shootTarget between TryAttack and the end of the attack.
 * The public overrides drive the private _doAttack, which reaches the gun through the virtual
 * _doGunShoot, so a subclass can change how a volley leaves without touching timing or cost.
 */
#pragma once
// The shotgun hero's attack: like the bullet attack without chains, hero events or the
// trigger-condition role; every volley (double-shot repeats included) raises onAttack.
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/gun/ShotGun.h"

namespace Game {

class LogicPlayerAttackShotGun : public LogicPlayerAttack::AttackAction {
    QV_COMPONENT(LogicPlayerAttackShotGun, LogicPlayerAttack::AttackAction, "Game.LogicPlayerAttackShotGun")

public:
    using PlayerAttackDamage = LogicPlayerAttack::AttackAction::PlayerAttackDamage;
    using ShootEffect = LogicPlayerAttackBullet::ShootEffect;

    Engine::Ref<Engine::Transform> muzzle;
    std::vector<ShootEffect> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    // Per mille on top of the hero's attack: 200 turns an attack of 100 into 120.
    int skillRatio = 0;
    int actionSkillId = 0;
    bool isUseAnimaEvent = false;
    Gun::ShotGun gun;
    QV_FIELDS(muzzle, shootEffects, shootAudio, skillRatio, actionSkillId, isUseAnimaEvent, gun)

    Engine::Event<> onAttack;

    void Init() override;
    bool TryAttack(int attackWaitTime, Engine::Transform*& target) override;
    bool IsAttackOver() override;
    void OnAttackEvent(std::string_view evtName) override;

    // Points into _shootTarget, so the result must not be kept past the next TryAttack or
    // "AttackEnd".
    const Game::GameTransform* getShootTarget() const { return _shootTarget ? &*_shootTarget : nullptr; }
    void PlayShootEffects(const Game::GameTransform* target);

protected:
    virtual void _doGunShoot(const PlayerAttackDamage& atkDamage, const Engine::Vector3& muzzlePosition,
        const Engine::Quaternion& muzzleRotation, const Game::GameTransform* shootTarget);

private:
    void _doAttack();
    PlayerBuffs* _buffs() const;

    Engine::Ref<Engine::Animator> _animator;
    std::optional<Game::GameTransform> _shootTarget;
};

} // namespace Game
