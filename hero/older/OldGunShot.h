#pragma once
// What the older guns hand their bullets: the enemy registry's attackable check, and hits going to
// its damage entry credited to the shooting hero.
#include "engine/GameObject.h"
#include "hero/gun/ShootTarget.h"

namespace OldGunShot {

Gun::ShootCheckTarget EnemyCheck();
Gun::ShootTarget EnemyHit(Engine::GameObject* shooter);

} // namespace OldGunShot
