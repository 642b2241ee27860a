/*
 * Chooses a target for a shooting pet in two stages. IsCanShoot keeps or finds an enemy around the
 * owner hero and stores it in _lastTarget; _lineOfFire then decides whether the pet can hit it
 * from where it stands. The enemy stays in _lastTarget even when the second stage says no, so the
 * two answers can differ.
 */
#include "hero/pet/LogicPetAttackBulletTarget.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "enemy/registry/EnemyController.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(LogicPetAttackBulletTarget)

using Engine::Vector3;
namespace M = Engine::Math;

namespace {

bool CanAttack(const Engine::GameObject* obj)
{
    const EnemyController* registry = EnemyController::getInstance();
    return registry != nullptr && registry->IsEnemyCanAttack(obj);
}

} // namespace

// The target is emptied first, so a false result never leaves an old one in it.
bool LogicPetAttackBulletTarget::_lineOfFire(std::optional<GameTransform>& target) const
{
    target.reset();
    const LogicPetAttackBullet* attack = petAttack.get();
    const Engine::Transform* mz = attack != nullptr ? attack->muzzle.get() : nullptr;
    const PlayerController* squad = PlayerController::getInstance();
    if (mz == nullptr || squad == nullptr || !_lastTarget) {
        return false;
    }
    const Vector3 pet = attack->transform()->root()->position();
    const Vector3 origin(pet.x, mz->position().y, pet.z);
    const Vector3 line = _lastTarget->position - mz->position();
    if (Engine::Physics::Raycast(origin, line, M::Magnitude(line), squad->obstacleLayer)) {
        return false;
    }
    const Vector3 flat(_lastTarget->position.x - origin.x, 0.0f, _lastTarget->position.z - origin.z);
    // Range counts from the pet, the vigilance radius from the hero. With range 5 and radius 12,
    // an enemy 3 from the hero but 6 from the pet stays locked without being shot at.
    if (M::Magnitude(flat) > attack->shootRange) {
        return false;
    }
    target = _lastTarget;
    return true;
}

bool LogicPetAttackBulletTarget::IsCanShoot(std::optional<GameTransform>& target)
{
    target.reset();
    const LogicPetAttackBullet* attack = petAttack.get();
    const Engine::GameObject* hero = attack != nullptr ? attack->OwnerObject() : nullptr;
    PlayerController* squad = PlayerController::getInstance();
    if (hero == nullptr || squad == nullptr) {
        return false;
    }
    const Vector3 centre = hero->transform()->position();
    if (isLockTarget && _lastTarget) {
        const Engine::Transform* live = _lastTarget->realTransform.get();
        if (live != nullptr && CanAttack(live->gameObject()) && M::Distance(centre, live->position()) <= vigilanceRadius) {
            // A locked enemy behind a wall stays locked: the pet circles it until the line clears.
            _lastTarget->Update();
            return _lineOfFire(target);
        }
    }
    // Reached when locking is off, nothing is locked yet, or the locked enemy is gone, not
    // attackable or too far from the hero.
    _lastTarget.reset();
    // The buffer belongs to the squad, so the results are used up at once in the loop below and
    // not kept.
    const int count =
        Engine::Physics::OverlapSphereNonAlloc(centre, vigilanceRadius, squad->colliderTemp, attack->shootLayer);
    Engine::Transform* best = nullptr;
    float bestSqr = 0.0f;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* col = squad->colliderTemp[static_cast<size_t>(i)];
        if (!CanAttack(col->gameObject())) {
            continue;
        }
        const float sqr = M::SqrMagnitude(col->transform()->position() - centre);
        if (best == nullptr || sqr < bestSqr) {
            best = col->transform();
            bestSqr = sqr;
        }
    }
    if (best == nullptr) {
        return false;
    }
    _lastTarget.emplace(best);
    return _lineOfFire(target);
}

} // namespace Game
