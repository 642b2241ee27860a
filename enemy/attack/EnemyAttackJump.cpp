/*
 * Carries a leap from take-off to landing hit. OnJumpStart fixes _targetPosition, Update flies the
 * root there with FlyStep while the attack animation lasts, and OnJumpAttackTime strikes around
 * that same point through HitAround. The landing point is not updated in flight, so a hero can
 * leave it before the hit. The static helpers keep no leap state and take all they need as
 * arguments, which lets other jumps use them; HitAround does share one list between its callers.
 */
#include "enemy/attack/EnemyAttackJump.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/registry/WalkableSearch.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameGlobalParam.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>

QV_REGISTER_TYPE(EnemyAttackJump)
QV_REGISTER_METHODS(EnemyAttackJump, OnJumpStart, OnJumpAttackTime)

namespace {

// Walkable searches step back by the agent's radius; a zero radius must not stall them.
constexpr float kMinSearchStep = 0.05f;

} // namespace

Engine::Vector3 EnemyAttackJump::WalkableToward(
    const Engine::Vector3& root, const Engine::Vector3& target, float g, float radius)
{
    Engine::Vector3 flat = target - root;
    flat.y = 0.0f;
    const Engine::Vector3 dir = Engine::Math::Normalize(flat);
    const EnemyController* registry = EnemyController::getInstance();
    // The search starts at distance g and steps back toward the root. With a radius of 0.5 it
    // moves by 0.5; with a radius of 0 the step is 0.05, so it still advances.
    const WalkableSearch back = WalkableSearch::StepBack(registry, root, dir, g, radius, std::max(radius, kMinSearchStep));
    return back.found ? Engine::Vector3(back.point.x, back.groundY, back.point.z) : root;
}

bool EnemyAttackJump::FlyStep(Engine::Transform* root, const Engine::Vector3& landing, float step)
{
    const Engine::Vector3 at = root->position();
    // The last step is cut to land exactly on the point: at speed 20 and 60 frames a second a step
    // is about 0.33, so anything that near is reached now.
    if (step >= Engine::Math::Distance(at, landing)) {
        root->SetPosition(landing);
        return true;
    }
    root->SetPosition(Engine::Math::Slerp(at, landing, step));
    return false;
}

void EnemyAttackJump::HitAround(const Engine::Vector3& landing, float radius, float distance, float speed,
    const std::function<void(Engine::GameObject*)>& damageCall)
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return;
    }
    // Copied: a hit may change the squad's list. The copy's storage is kept from landing to
    // landing; a landing inside a hit (never seen) makes its own.
    static std::vector<Engine::Ref<Engine::GameObject>> kept;
    static bool keptInUse = false;
    std::vector<Engine::Ref<Engine::GameObject>> own;
    // The first call takes the shared list. A call made from inside damageCall finds it in use and
    // works on its own, since refilling the shared one would break the loop still running over it.
    const bool useKept = !keptInUse;
    std::vector<Engine::Ref<Engine::GameObject>>& heroes = useKept ? kept : own;
    heroes.assign(squad->activePlayers.begin(), squad->activePlayers.end());
    keptInUse = keptInUse || useKept;
    for (const Engine::Ref<Engine::GameObject>& ref : heroes) {
        Engine::GameObject* hero = ref.get();
        // Checked just before each hit, not when the list is copied, because an earlier hit may
        // have changed who can be attacked.
        if (hero == nullptr || !PlayerController::IsPlayerCanAttack(hero) ||
            Engine::Math::Distance(hero->transform()->position(), landing) > radius) {
            continue;
        }
        _hitAndPush(hero, landing, distance, speed, damageCall);
    }
    if (useKept) {
        // Drops the references, so no hero is held between landings, but keeps the vector's
        // capacity.
        kept.clear();
        keptInUse = false;
    }
}

void EnemyAttackJump::_hitAndPush(Engine::GameObject* hero, const Engine::Vector3& from, float distance, float speed,
    const std::function<void(Engine::GameObject*)>& damageCall)
{
    GameGlobalParam& global = *GameGlobalParam::getInstance();
    global.beatBack = true;
    global.beatBackSpeed = speed;
    const Engine::Vector3 at = hero->transform()->position();
    Engine::Vector3 away = at - from;
    // A hero exactly on the landing point gives no direction, so a random level one is used: rolls
    // of 0.75 and 0.25 give (0.5, 0, -0.5).
    if (Engine::Math::SqrMagnitude(away) == 0.0f) {
        const float r1 = Engine::Random::value();
        const float r2 = Engine::Random::value();
        away = Engine::Vector3(2.0f * r1 - 1.0f, 0.0f, 2.0f * r2 - 1.0f);
    }
    const Engine::Vector3 dir = Engine::Math::Normalize(away);
    const PlayerController* squad = PlayerController::getInstance();
    float push = distance;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(at, dir, hit, distance, squad != nullptr ? squad->obstacleLayer : 0)) {
        // A wall in the way shortens the push: with distance 3 and a wall 1.2 away the hero moves
        // 1.2.
        push = hit.distance;
    }
    global.beatBackForce = dir * push;
    damageCall(hero);
    // Cleared at once, so that damage from elsewhere does not push its hero.
    global.beatBack = false;
    global.beatBackForce = Engine::Vector3(0.0f);
}

void EnemyAttackJump::OnJumpStart()
{
    _jumpMoving = true;
    const Engine::Vector3 root = rootObj()->transform()->position();
    Engine::GameObject* target = currentTarget.get();
    if (target == nullptr) {
        // With no target the leap lands where it began.
        _targetPosition = root;
        return;
    }
    const Engine::Vector3 at = target->transform()->position();
    Engine::Vector3 flat = at - root;
    flat.y = 0.0f;
    // Measured on the ground plane, without height. A target within reach is leapt onto directly;
    // one 12 away with a maximum of 10 starts the walkable search at 10.
    if (Engine::Math::Magnitude(flat) <= jumpDistanceMax) {
        _targetPosition = at;
        return;
    }
    _targetPosition = WalkableToward(root, at, jumpDistanceMax, rvoController ? rvoController->radius : 0.0f);
}

void EnemyAttackJump::Update()
{
    EnemyAttack::Update();
    const EnemyAnimator* anim = animator();
    Engine::Transform* root = rootObj()->transform();
    if (anim == nullptr || !anim->isAttack()) {
        _jumpMoving = false;
        const Engine::Vector3 at = root->position();
        // A leap can be broken off in the air, so outside the attack the root is put back to
        // height 0.
        root->SetPosition(Engine::Vector3(at.x, 0.0f, at.z));
        return;
    }
    if (!currentTarget || !_jumpMoving) {
        return;
    }
    if (FlyStep(root, _targetPosition, jumpMoveSpeed * Engine::Time::deltaTime())) {
        _jumpMoving = false;
    }
}

void EnemyAttackJump::OnJumpAttackTime()
{
    // Centred on the planned landing point, not on the root, so the hit area is the same even if
    // the flight has not finished.
    HitAround(_targetPosition, attackRadius, beatBackDistance, beatBackSpeed, [this](Engine::GameObject* hero) {
        PlayerController::OnPlayerDamageByEnemyNear(hero, damage(), buffOwner.get());
    });
    jumpEffects.Play();
}
