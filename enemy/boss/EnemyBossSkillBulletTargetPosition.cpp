/*
 * Turns a shot by a random yaw, then sets its aim point along the new direction.
 */
#include "enemy/boss/EnemyBossSkillBulletTargetPosition.h"

#include "engine/Random.h"
#include "engine/Transform.h"

QV_REGISTER_TYPE(EnemyBossSkillBulletTargetPosition)

void EnemyBossSkillBulletTargetPosition::DoCaculate(Engine::Vector3& muzzlePosition, Engine::Vector3& muzzleDirection,
    const Engine::Transform* target, Engine::Vector3& targetPosition)
{
    if (angleRandom > 0.0f) {
        const float u = Engine::Random::value();
        // Half is subtracted to centre the turn: with angleRandom 30 and u 0.75 it is 22.5 - 15 =
        // 7.5 degrees.
        const Engine::Quaternion turn = Engine::Math::AngleAxis(u * angleRandom - angleRandom / 2.0f, Engine::Math::kUp);
        muzzleDirection = Engine::Math::Rotate(Engine::Math::LookRotation(muzzleDirection) * turn, Engine::Math::kForward);
    }
    const Engine::Vector3 at = target != nullptr ? target->position() : targetPosition;
    Engine::Vector3 flat = at - muzzlePosition;
    // Height is dropped, so only the ground distance sets the reach.
    flat.y = 0.0f;
    targetPosition = muzzlePosition + Engine::Math::Normalize(muzzleDirection) * Engine::Math::Magnitude(flat);
}
