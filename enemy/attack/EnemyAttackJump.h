#pragma once
// A monster leap onto its target (or the nearest walkable point toward it) that hits and knocks
// back every hero near the landing point.
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "framework/effect/GameShootEffect.h"

class EnemyAttackJump : public EnemyAttack {
    QV_COMPONENT(EnemyAttackJump, EnemyAttack, "EnemyAttackJump")
    QV_FIELDS(attackRadius, jumpMoveSpeed, jumpDistanceMax, rvoController, beatBackDistance, beatBackSpeed, jumpEffects)

public:
    // Damage radius around the landing point.
    float attackRadius = 1.0f;
    float jumpMoveSpeed = 20.0f;
    float jumpDistanceMax = 10.0f;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    float beatBackDistance = 3.0f;
    float beatBackSpeed = 15.0f;
    Game::GameShootEffect jumpEffects;

    // The clip's take-off and landing-hit events.
    void OnJumpStart();
    void OnJumpAttackTime();
    void Update() override;

    const Engine::Vector3& targetPosition() const { return _targetPosition; }
    bool jumpMoving() const { return _jumpMoving; }

    // Every living hero of the squad within radius of the landing point, pushed away from it by up
    // to distance (short of walls) with the push set around its one damage call (shared by the jumps).
    static void HitAround(const Engine::Vector3& landing, float radius, float distance, float speed,
        const std::function<void(Engine::GameObject*)>& damageCall);
    // One frame of a leap toward the landing point; true once it is there.
    static bool FlyStep(Engine::Transform* root, const Engine::Vector3& landing, float step);
    // The landing point toward a target beyond reach: stepping back from distance g by the
    // agent's radius until the ground is walkable; the root's spot when none is.
    static Engine::Vector3 WalkableToward(const Engine::Vector3& root, const Engine::Vector3& target, float g, float radius);

private:
    static void _hitAndPush(Engine::GameObject* hero, const Engine::Vector3& from, float distance, float speed,
        const std::function<void(Engine::GameObject*)>& damageCall);

    bool _jumpMoving = false;
    Engine::Vector3 _targetPosition{0.0f};
};
