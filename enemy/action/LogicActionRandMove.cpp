/*
 * Walks a unit to random points around it, one leg after another, with an optional pause between
 * legs. ActionEnter picks the first point, and Update moves the unit there and then pauses, picks
 * again or ends. The end is signalled by clearing _onActive, which the base's IsActionComplete
 * reports. What moves is the object in the entry record, so nothing happens without one.
 */
#include "enemy/action/LogicActionRandMove.h"

#include "enemy/registry/EnemyController.h"
#include "enemy/registry/WalkableSearch.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "enemy/move/EnemyRun.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

QV_REGISTER_TYPE(Game::LogicActionRandMove)

namespace Game {

namespace {

// Steps back from the far end never shorter than this, so a zero radius cannot loop forever.
constexpr float kMinRadiusStep = 0.05f;

} // namespace

void LogicActionRandMove::Awake()
{
    _enemyAnimator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>());
}

void LogicActionRandMove::ActionEnter(Game::LogicInfo info)
{
    // Must come first: picking a point needs the stored record, and a failed pick clears
    // _onActive, which the base entry would set again.
    LogicActionBase::ActionEnter(std::move(info));
    _moveCount = 0;
    _delayAfterMoveTime = 0.0f;
    if (EnemyAnimator* animator = _enemyAnimator.get()) {
        animator->customAnima(moveAnimation);
    }
    _caculateMoveTargetPosition();
}

void LogicActionRandMove::ActionLeave()
{
    LogicActionBase::ActionLeave();
    if (EnemyAnimator* animator = _enemyAnimator.get()) {
        animator->customAnima(std::string());
    }
}

// Tries one random direction. On failure the old target and the leg count stay untouched, so the
// caller can simply try again.
bool LogicActionRandMove::_tryPick()
{
    Engine::GameObject* root = _info.gameObject.get();
    if (root == nullptr) {
        return false;
    }
    const Engine::Vector3 p = root->transform()->position();
    const float R = randRadius;
    // Without an avoidance agent the unit counts as a point: no radius, and the ray starts at its
    // position.
    const float a = rvoController ? rvoController->radius : 0.0f;
    const float height = rvoController ? rvoController->height : 0.0f;
    const float angle = Engine::Random::Range(0.0f, 6.2831855f);
    const Engine::Vector3 candidate = p + Engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * R;
    const Engine::Vector3 o = p + Engine::Vector3(0.0f, height / 2.0f, 0.0f);
    Engine::Vector3 d = candidate - o;
    // The ray starts at half height, so the slope is removed to keep it level.
    d.y = 0.0f;
    const Engine::Vector3 dn = Engine::Math::Normalize(d);
    Engine::Vector3 target{0.0f};
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(o, dn, hit, R, obstacleLayer)) {
        // An obstacle within the unit's own radius leaves no room. Otherwise the target stops one
        // radius short: a hit at 3 with radius 0.5 gives 2.5.
        if (hit.distance <= a) {
            return false;
        }
        target = hit.point - dn * a;
    } else {
        const EnemyController* registry = EnemyController::getInstance();
        const WalkableSearch back = WalkableSearch::StepBack(registry, o, dn, R, a, std::max(a, kMinRadiusStep));
        if (!back.found) {
            return false;
        }
        target = back.point;
    }
    // Back to the unit's own height, so that the distance below is purely horizontal.
    target.y = p.y;
    const float distance = Engine::Math::Distance(target, p);
    // Refuses legs no longer than the radius, and a speed that would make the division below
    // meaningless.
    if (distance <= a || moveSpeed <= 0.0f) {
        return false;
    }
    _moveTargetPosition = target;
    ++_moveCount;
    _moveNeedTime = distance / moveSpeed;
    return true;
}

// Three failed directions in a row end the action.
void LogicActionRandMove::_caculateMoveTargetPosition()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (_tryPick()) {
            return;
        }
    }
    _onActive = false;
}

void LogicActionRandMove::Update()
{
    if (!_onActive) {
        return;
    }
    Engine::GameObject* root = _info.gameObject.get();
    if (root == nullptr) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (_delayAfterMoveTime > 0.0f) {
        _delayAfterMoveTime -= dt;
        if (_delayAfterMoveTime <= 0.0f) {
            // Only picks the point; walking starts on the next update.
            _caculateMoveTargetPosition();
        }
        return;
    }
    Engine::Transform* t = root->transform();
    const Engine::Vector3 p = t->position();
    const float step = moveSpeed * dt;
    Engine::Vector3 next = _moveTargetPosition;
    bool arrived = false;
    // Lands exactly on the target instead of stepping past it.
    if (step >= Engine::Math::Distance(p, _moveTargetPosition)) {
        arrived = true;
    } else {
        next = p + Engine::Math::Normalize(_moveTargetPosition - p) * step;
        // Avoidance can push the unit off its line, so a leg also ends when its planned time runs
        // out: 3 units at speed 1.5 get 2 seconds.
        _moveNeedTime -= dt;
        arrived = _moveNeedTime <= 0.0f;
    }
    const Engine::Vector3 toward = next - p;
    // A zero step has no direction to look in.
    if (Engine::Math::SqrMagnitude(toward) > 0.0f) {
        const Engine::Quaternion look = Engine::Math::LookRotation(toward);
        const Engine::Quaternion current = t->rotation();
        if (look.y != current.y) {
            t->SetRotation(Engine::Math::Slerp(current, EnemyRun::TurnToward(current, look), dt * 180.0f));
        }
    }
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = rvoController.get()) {
        agent->SetTarget(next, 0.0f, moveSpeed);
        // Half of the agent's correction is added to the straight step, so even on arrival the
        // unit may stand beside the target.
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    t->SetPosition(placed);
    if (arrived) {
        // _tryPick has already counted this leg: with moveTimes 2, the first arrival goes on and
        // the second ends the action.
        if (_moveCount < moveTimes) {
            _delayAfterMoveTime = delayAfterMove;
            // Without a pause the next point is picked now, not waited for.
            if (_delayAfterMoveTime <= 0.0f) {
                _caculateMoveTargetPosition();
            }
        } else {
            _onActive = false;
        }
    }
}

} // namespace Game
