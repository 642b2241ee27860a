/*
 * Fires one attack from several muzzles by stepping _muzzlePlusIndex and running the inherited
 * shot for each. The base code calls the virtual _getMuzzle, which reads that index, with -1
 * meaning the base muzzle.
 */
#include "hero/attack/LogicPlayerAttackBulletMuzzlePlus.h"

namespace Game {

QV_REGISTER_TYPE(LogicPlayerAttackBulletMuzzlePlus)

Engine::Transform* LogicPlayerAttackBulletMuzzlePlus::_getMuzzle()
{
    if (_muzzlePlusIndex < 0) {
        return muzzle.get();
    }
    const size_t i = static_cast<size_t>(_muzzlePlusIndex);
    return i < muzzlePlus.size() ? muzzlePlus[i].get() : nullptr;
}

void LogicPlayerAttackBulletMuzzlePlus::_doAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage)
{
    // The previous attack left the index on its last extra muzzle.
    _muzzlePlusIndex = -1;
    if (muzzle && !skipBaseMuzzle) {
        _doBaseAttackShoot(muzzleDelta, atkDamage);
    }
    for (size_t i = 0; i < muzzlePlus.size(); ++i) {
        _muzzlePlusIndex = static_cast<int>(i);
        _doBaseAttackShoot(muzzleDelta, atkDamage);
    }
}

void LogicPlayerAttackBulletMuzzlePlus::_doBaseAttackShoot(const Engine::Vector3& muzzleDelta, const PlayerAttackDamage& atkDamage)
{
    // The base shot reads its target from _shootTarget, so a new one is swapped in and then
    // undone; each muzzle thus starts from the attack's own target.
    const std::optional<Game::GameTransform> saved = _shootTarget;
    std::optional<Game::GameTransform> found = _researchTarget();
    if (found) {
        _shootTarget = std::move(found);
    }
    LogicPlayerAttackBullet::_doAttackShoot(muzzleDelta, atkDamage);
    _shootTarget = saved;
}

std::optional<Game::GameTransform> LogicPlayerAttackBulletMuzzlePlus::_researchTarget()
{
    if (researchTarget) {
        std::optional<Game::GameTransform> found;
        if (_search(found)) {
            return found;
        }
    }
    // Also reached when the new search finds nothing.
    return _shootTarget;
}

} // namespace Game
