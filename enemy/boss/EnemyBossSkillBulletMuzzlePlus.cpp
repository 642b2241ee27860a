/*
 * Fires the inherited volley once per muzzle by moving _muzzlePlusIndex between calls:
 * DoBulletShoot sets it, and _getMuzzle answers with the main muzzle for -1 or with the extra one
 * at that index.
 */
#include "enemy/boss/EnemyBossSkillBulletMuzzlePlus.h"

QV_REGISTER_TYPE(EnemyBossSkillBulletMuzzlePlus)

Engine::Transform* EnemyBossSkillBulletMuzzlePlus::_getMuzzle()
{
    if (_muzzlePlusIndex < 0 || _muzzlePlusIndex >= static_cast<int>(muzzlePlus.size())) {
        return muzzle.get();
    }
    return muzzlePlus[static_cast<size_t>(_muzzlePlusIndex)].get();
}

void EnemyBossSkillBulletMuzzlePlus::DoBulletShoot(Skill::BuffOwner& self, Engine::Transform* target,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc)
{
    _muzzlePlusIndex = -1;
    if (muzzle) {
        EnemyBossSkillBullet::DoBulletShoot(self, target, checkFunc, damageFunc);
    }
    for (size_t i = 0; i < muzzlePlus.size(); ++i) {
        _muzzlePlusIndex = static_cast<int>(i);
        EnemyBossSkillBullet::DoBulletShoot(self, target, checkFunc, damageFunc);
    }
    // Back to -1, so a _getMuzzle call between attacks gets the main muzzle.
    _muzzlePlusIndex = -1;
}
