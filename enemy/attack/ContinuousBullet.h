#pragma once
// A sustained enemy stream (a flame): started for a shooter and stopped by it.
#include "hero/gun/ShootTarget.h"

class EnemyAttackContinuous;

class ContinuousBullet {
public:
    virtual ~ContinuousBullet() = default;
    // The stream reads the shooter's muzzle, root, damage and action-speed factor.
    virtual void BeginAttack(EnemyAttackContinuous& shooter, const Gun::ShootCheckTarget& checkFunc,
        const Gun::ShootTarget& damageFunc) = 0;
    virtual void StopAttack() = 0;
};
