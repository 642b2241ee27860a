/*
 * Draws an angle and a radius until the aim point is walkable, rewriting the shot's direction and
 * aim point on every try. When all ten tries fail, the last one stands.
 */
#include "enemy/boss/EnemyBossSkillBulletTargetRandom.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <cmath>

QV_REGISTER_TYPE(EnemyBossSkillBulletTargetRandom)

void EnemyBossSkillBulletTargetRandom::DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection,
    const Engine::Transform* target, Engine::Vector3& targetPosition)
{
    // Read once before the loop, because each try overwrites targetPosition, which may itself be
    // the ring's centre.
    const Engine::Vector3 at = target != nullptr ? target->position() : targetPosition;
    const EnemyController* registry = EnemyController::getInstance();
    for (int attempt = 0; attempt < 10; ++attempt) {
        const float angle = Engine::Random::Range(0.0f, 6.2831855f);
        const float radius = randRadiusMin + Engine::Random::Range(0.0f, randRadiusMax - randRadiusMin);
        const Engine::Vector3 o(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        if (isRoundTarget) {
            targetPosition = at + o;
            muzzleDirection = targetPosition - muzzlePosition;
            muzzleDirection.y = 0.0f;
        } else {
            muzzleDirection = o;
            targetPosition = muzzlePosition + o;
            // The ring lies around the shot's start here, but the aim keeps the height of at.
            targetPosition.y = at.y;
        }
        muzzleDirection = Engine::Math::Normalize(muzzleDirection);
        float groundY = 0.0f;
        // With no registry the first try is accepted.
        if (registry == nullptr || registry->IsPositionWalkable(targetPosition, 0.0f, groundY)) {
            return;
        }
    }
}
