#pragma once
// A shooting pet's attack: fires pooled bullets at enemies, on its own interval on the logic
// clock or, with no interval, riding on its owner's gun shots (a chance from the owner's buffs)
// and on attacks the owner orders through a hero event. The shot waits for the pet's attack
// animation; the owner's buffs can split it into a fan of angles and parallel lanes.
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "framework/effect/GameShootEffect.h"
#include "framework/runtime/GameTransform.h"
#include "framework/timer/TimerBase.h"
#include "hero/attack/LogicPlayerAttackBullet.h"
#include "hero/body/PlayerEvent.h"
#include "hero/gun/ShootTarget.h"
#include "hero/pet/LogicPetAttack.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
class Collider;
}

namespace Game {

class LogicPetAttackBullet : public LogicPetAttack::AttackAction {
    QV_COMPONENT(LogicPetAttackBullet, LogicPetAttack::AttackAction, "Game.LogicPetAttackBullet")

public:
    // A target chooser that replaces the built-in search.
    class IBulletTarget {
    public:
        virtual ~IBulletTarget() = default;
        virtual bool IsCanShoot(std::optional<GameTransform>& target) = 0;
    };

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> muzzle;
    GameShootEffect shootEffect;
    // The owner's gun attack; looked up on the owner when unset and the pet rides along.
    Engine::Ref<LogicPlayerAttackBullet> playerAttack;
    // Per mille on the owner's attack.
    int skillRatio = 0;
    Engine::Ref<Engine::GameObject> bullet;
    // For ordered attacks; the normal bullet when unset.
    Engine::Ref<Engine::GameObject> forceAttackBullet;
    bool lockBulletY = true;
    float bulletTargetY = 0.5f;
    float shootRange = 5.0f;
    int shootLayer = 0;
    int obstacleLayer = 0;
    // Ms between own shots; 0 = ride on the owner's shots.
    int shootInterval = 0;
    PlayerEvent::EventType delayShootEvent = PlayerEvent::EventType::EvtTp_None;
    int delayShootTime = 0;
    // Must implement IBulletTarget; the built-in search when unset.
    Engine::Ref<Engine::Component> customShootTarget;
    // The owner's attack action whose buffs apply when there is no gun attack.
    int attackIndex = 0;
    QV_FIELDS(animator, muzzle, shootEffect, playerAttack, skillRatio, bullet, forceAttackBullet, lockBulletY,
        bulletTargetY, shootRange, shootLayer, obstacleLayer, shootInterval, delayShootEvent, delayShootTime,
        customShootTarget, attackIndex)

    void Init() override;
    int CaculatePetAttackDamage() override;
    bool IsAttackOver() override { return !_shootTarget; }
    void OnDestroy() override;

    // The action index whose buffs apply: the gun attack's, else attackIndex.
    int ActionIndex() const;
    const GameTransform* shootTarget() const { return _shootTarget ? &*_shootTarget : nullptr; }
    bool isForceAttack() const { return _isForceAttack; }

private:
    bool _onTick(int time);
    void _onOwnerShot();
    void _onForceAttack(Engine::Object* param);
    void _logJoinedAttack(const char* how) const;
    void _onAnimaEvent(bool doAttack);
    void _startAttack();
    bool _search(std::optional<GameTransform>& found);
    void _doAttack();
    void _fire(const Engine::Vector3& start, const Engine::Vector3& direction, const Gun::ShootTarget& hit,
        const Gun::ShootCheckTarget& check);

    std::array<Engine::Collider*, 256> _temps{};
    std::optional<GameTransform> _shootTarget;
    bool _isForceAttack = false;
    int _nextShootTime = 0;
    // What the owner's pet buffs made of the last shot and interval logged: a line when they change.
    int64_t _loggedShot = 0;
    int _loggedInterval = 0;
    uint64_t _ownerShotListener = 0;
    Engine::Ref<LogicPlayerAttackBullet> _listenedAttack;
};

} // namespace Game
