/*
 * Dashes at the spot where the target stood when the attack began, then strikes if the target is
 * within realDamageRadius. OnAttackBegan records the spot and sets _onPrick, Update moves the root
 * while it is set, and OnPrickAttackTime clears it.
 */
#include "enemy/attack/EnemyAttackPrick.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyAttackPrick)
QV_REGISTER_METHODS(EnemyAttackPrick, OnPrickAttackTime)

float EnemyAttackPrick::_getAttackRadis()
{
    // During the wait only the normal radius keeps the target; once ready, any distance.
    return attackWaitTimeTick > 0.0f ? attackRadis : 100000000.0f;
}

void EnemyAttackPrick::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    _onPrick = true;
    if (Engine::GameObject* target = currentTarget.get()) {
        _prickTargetPosition = target->transform()->position();
    }
}

void EnemyAttackPrick::Update()
{
    EnemyAttack::Update();
    if (!_onPrick) {
        return;
    }
    const float dt = Engine::Time::deltaTime() * GetMoveSpeedParameter();
    Engine::Transform* root = rootObj()->transform();
    Engine::Vector3 next = root->position();
    const Engine::Vector3 toPoint = _prickTargetPosition - next;
    // Stops short of the spot by the damage radius: at distance 3 with radius 1 the dash goes on,
    // at 1 or less it holds.
    if (std::min(Engine::Math::Magnitude(toPoint) - realDamageRadius, dt * prickSpeed) > 0.0f) {
        Engine::Vector3 flat = toPoint;
        flat.y = 0.0f;
        next += Engine::Math::Normalize(toPoint) * (dt * prickSpeed);
        if (Engine::Math::SqrMagnitude(flat) > 0.0f) {
            root->SetRotation(Engine::Math::Slerp(root->rotation(), Engine::Math::LookRotation(flat), dt * 180.0f));
        }
    }
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        agent->SetTarget(next, 0.0f, prickSpeed);
        // Half of the agent's own movement is added on top of the dash step.
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    root->SetPosition(placed);
}

void EnemyAttackPrick::OnPrickAttackTime()
{
    // Cleared before the range check, so the dash ends on a miss too. The check uses the target's
    // present position, which lets it dodge.
    _onPrick = false;
    Engine::GameObject* target = currentTarget.get();
    if (target != nullptr &&
        Engine::Math::Distance(target->transform()->position(), rootObj()->transform()->position()) <= realDamageRadius) {
        OnAttackTime();
    }
}
