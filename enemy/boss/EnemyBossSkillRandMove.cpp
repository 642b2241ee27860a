/*
 * Moves the boss through a set number of random hops with pauses between. _chooseMove plans a hop,
 * FixedUpdate walks it, and _moveEnd either starts a pause or asks the brain to end the attack
 * once moveTimes is reached. _delayAfterMoveTime tells the two states apart: 0 while moving,
 * otherwise the logic time at which the pause ends.
 */
#include "enemy/boss/EnemyBossSkillRandMove.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/registry/WalkableSearch.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include <cmath>

QV_REGISTER_TYPE(EnemyBossSkillRandMove)

namespace {

// Walkable searches step back by the agent's radius; a zero radius must not stall them.
constexpr float kMinSearchStep = 0.05f;

} // namespace

void EnemyBossSkillRandMove::Awake() { _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>()); }

float EnemyBossSkillRandMove::_agentRadius() const { return rvoController ? rvoController->radius : 0.0f; }

void EnemyBossSkillRandMove::OnAttackBegan()
{
    _onRandMove = true;
    if (EnemyAnimator* animator = _animator.get()) {
        animator->attackStyle(animaMoveStyle);
    }
    _moveCount = 0;
    _delayAfterMoveTime = 0;
    // Comes last, because with no place to go it calls _moveEnd at once, which relies on the
    // counters reset above.
    _chooseMove();
}

bool EnemyBossSkillRandMove::_tryPlanMove()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    Engine::GameObject* root = brain != nullptr ? brain->rootObj() : nullptr;
    if (root == nullptr) {
        return false;
    }
    const Engine::Vector3 r = root->transform()->position();
    const float radius = _agentRadius();
    const float height = rvoController ? rvoController->height : 0.0f;
    const float angle = Engine::Random::Range(0.0f, 6.2831855f);
    Engine::Vector3 m = r + Engine::Vector3(std::cos(angle) * randRadius, 0.0f, std::sin(angle) * randRadius);
    const Engine::Vector3 o = r + Engine::Vector3(0.0f, height / 2.0f, 0.0f);
    Engine::Vector3 d = m - o;
    d.y = 0.0f;
    const Engine::Vector3 n = Engine::Math::Normalize(d);
    const PlayerController* squad = PlayerController::getInstance();
    const int obstacles = squad != nullptr ? squad->obstacleLayer : 0;
    Engine::RaycastHit hit;
    // An obstacle cuts the hop to one radius short of it and skips the walkable search: with
    // randRadius 5, radius 0.5 and a hit at 3, the hop is 2.5 long.
    if (Engine::Physics::Raycast(o, n, hit, randRadius, obstacles)) {
        if (Engine::Math::Distance(hit.point, o) <= radius) {
            return false;
        }
        m = hit.point - n * radius;
        m.y = r.y;
    } else {
        const EnemyController* registry = EnemyController::getInstance();
        const WalkableSearch back =
            WalkableSearch::StepBack(registry, o, n, randRadius, radius, std::max(radius, kMinSearchStep));
        if (!back.found) {
            return false;
        }
        m = Engine::Vector3(back.point.x, r.y, back.point.z);
    }
    // Hops no longer than the radius are refused. A hit at 0.9 with radius 0.5 passes the check
    // above, leaves 0.4 and fails here.
    if (Engine::Math::Distance(m, r) <= radius) {
        return false;
    }
    _moveTargetPosition = m;
    // A time limit beside the arrival check, so a boss held back by avoidance still finishes: 2.5
    // at speed 5 allows 0.5 seconds.
    _moveNeedTime = moveSpeed > 0.0f ? Engine::Math::Distance(m, r) / moveSpeed : 0.0f;
    // Only the pause's idle name is cleared; another custom animation is left alone.
    if (EnemyAnimator* animator = _animator.get(); animator != nullptr && animator->customAnima() == animaIdleName) {
        animator->customAnima(std::string());
    }
    return true;
}

void EnemyBossSkillRandMove::_chooseMove()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (_tryPlanMove()) {
            return;
        }
    }
    // Three failed plans count as one finished hop, so a boxed-in boss still reaches the end of
    // the attack.
    _moveEnd();
}

void EnemyBossSkillRandMove::_moveEnd()
{
    ++_moveCount;
    // The last hop has no pause after it: moveTimes 3 gives two pauses.
    if (_moveCount >= moveTimes) {
        if (EnemyAttackSkill* brain = _enemyAttackSkill.get()) {
            brain->OnAttackEnd(false);
        }
        return;
    }
    // Never 0 while pausing: 0 means moving.
    _delayAfterMoveTime = std::max(1, Game::GameLogicGlobal::getInstance()->timeCount + delayAfterMove);
    if (EnemyAnimator* animator = _animator.get(); animator != nullptr && animator->customAnima().empty()) {
        animator->customAnima(animaIdleName);
    }
}

void EnemyBossSkillRandMove::FixedUpdate()
{
    EnemyAttackSkill* brain = _enemyAttackSkill.get();
    if (!_onRandMove || brain == nullptr || brain->rootObj() == nullptr) {
        return;
    }
    if (_delayAfterMoveTime != 0) {
        if (Game::GameLogicGlobal::getInstance()->timeCount >= _delayAfterMoveTime) {
            // Cleared first, because _chooseMove may fail and set a new pause that must survive.
            _delayAfterMoveTime = 0;
            _chooseMove();
        }
        return;
    }
    const float dt = Engine::Time::fixedDeltaTime() * brain->GetMoveSpeedParameter();
    Engine::Transform* root = brain->rootObj()->transform();
    const Engine::Vector3 r = root->position();
    const Engine::Vector3 toTarget = _moveTargetPosition - r;
    bool done = false;
    Engine::Vector3 next;
    if (dt * moveSpeed >= Engine::Math::Magnitude(toTarget)) {
        next = _moveTargetPosition;
        done = true;
    } else {
        next = r + Engine::Math::Normalize(toTarget) * (dt * moveSpeed);
        _moveNeedTime -= dt;
        done = _moveNeedTime <= 0.0f;
    }
    const Engine::Vector3 step = next - r;
    if (Engine::Math::SqrMagnitude(step) > 0.0f) {
        const Engine::Quaternion current = root->rotation();
        const Engine::Quaternion look = Engine::Math::LookRotation(step);
        if (current.y != look.y) {
            // Takes the heading from look and keeps the present x and z parts; such a mix need not
            // have unit length, hence the normalize.
            const Engine::Quaternion yaw = glm::normalize(Engine::Quaternion(look.w, current.x, look.y, current.z));
            root->SetRotation(Engine::Math::Slerp(current, yaw, dt * 180.0f));
        }
    }
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        agent->SetTarget(next, 0.0f, moveSpeed);
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    root->SetPosition(placed);
    // Runs after the root is placed, since _moveEnd may end the attack.
    if (done) {
        _moveEnd();
    }
}

bool EnemyBossSkillRandMove::OnAttackEnd(bool force)
{
    (void)force;
    _onRandMove = false;
    // Removes the idle animation when the attack stops during a pause.
    if (EnemyAnimator* animator = _animator.get(); animator != nullptr && animator->customAnima() == animaIdleName) {
        animator->customAnima(std::string());
    }
    return true;
}
