#pragma once
// The boss bullet skill fired from several muzzles in turn: each "DoAttack" fires the main
// muzzle's volley and then one volley per extra muzzle, each a further step of the fan.
#include "enemy/boss/EnemyBossSkillBullet.h"

#include <vector>

class EnemyBossSkillBulletMuzzlePlus : public EnemyBossSkillBullet {
    QV_COMPONENT(EnemyBossSkillBulletMuzzlePlus, EnemyBossSkillBullet, "EnemyBossSkillBulletMuzzlePlus")
    QV_FIELDS(muzzlePlus)

public:
    std::vector<Engine::Ref<Engine::Transform>> muzzlePlus;

protected:
    Engine::Transform* _getMuzzle() override;
    void DoBulletShoot(Skill::BuffOwner& self, Engine::Transform* target, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc) override;

private:
    int _muzzlePlusIndex = -1;
};
