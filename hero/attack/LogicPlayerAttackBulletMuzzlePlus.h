#pragma once
// A bullet attack that fires every shot from several muzzles at once, each optionally at its own
// freshly searched target; the attack's target comes back after every muzzle.
#include "hero/attack/LogicPlayerAttackBullet.h"

namespace Game {

class LogicPlayerAttackBulletMuzzlePlus : public LogicPlayerAttackBullet {
    QV_COMPONENT(LogicPlayerAttackBulletMuzzlePlus, LogicPlayerAttackBullet, "Game.LogicPlayerAttackBulletMuzzlePlus")

public:
    std::vector<Engine::Ref<Engine::Transform>> muzzlePlus;
    bool skipBaseMuzzle = false;
    bool researchTarget = false;
    QV_FIELDS(muzzlePlus, skipBaseMuzzle, researchTarget)

protected:
    Engine::Transform* _getMuzzle() override;
    void _doAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage) override;

private:
    void _doBaseAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage);
    std::optional<Game::GameTransform> _researchTarget();

    // -1: the base muzzle; otherwise an index into muzzlePlus.
    int _muzzlePlusIndex = -1;
};

} // namespace Game
