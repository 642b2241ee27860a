/*
 * Two loops share _runStatus, _currentPath and _currentMoveSpeed to drive the enemy's root object.
 * FixedUpdate settles the status, watches for a new target and lets _rePlan request a path, which
 * arrives later through OnSeekComplete. Update then spends the path in DoMove, or heads straight
 * for the target in DirectMove. A path is claimed when stored, and must be released with the same
 * owner before the pointer is dropped or replaced.
 */
#include "enemy/move/EnemyRun.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/target/EnemyTarget.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathSeeker.h"
#include "engine/physics/Physics.h"
#include "framework/runtime/UtilFunctions.h"

QV_REGISTER_TYPE(EnemyRun)
QV_REGISTER_METHODS(EnemyRun, OnAppear)

Engine::Quaternion EnemyRun::TurnToward(const Engine::Quaternion& current, const Engine::Quaternion& wanted)
{
    // When both rotations are pure yaw, x and z are 0 and the result equals the wanted one.
    Engine::Quaternion q = current;
    q.y = wanted.y;
    q.w = wanted.w;
    return q;
}

void EnemyRun::Awake()
{
    Engine::Transform* parent = transform()->parent();
    // The seeker and the avoidance agent are looked up on the parent, the target chooser and the
    // animator on this object; without a parent, one object holds them all.
    _rootObj = Engine::Ref<Engine::GameObject>(parent != nullptr ? parent->gameObject() : gameObject());
    _enemyTarget = Engine::Ref<EnemyTarget>(GetComponent<EnemyTarget>());
    _animator = Engine::Ref<EnemyAnimator>(GetComponent<EnemyAnimator>());
    _pathSeeker = Engine::Ref<Engine::PathSeeker>(_root()->GetComponent<Engine::PathSeeker>());
    _rvoController = Engine::Ref<Engine::AvoidanceAgent>(_root()->GetComponent<Engine::AvoidanceAgent>());
}

void EnemyRun::OnDestroy()
{
    if (_pathSeeker) {
        _pathSeeker->CancelCurrentPathRequest();
    }
    _dropPath();
}

void EnemyRun::OnAppear()
{
    if (_animator) {
        _animator->isAppear = false;
    }
    if (Engine::GameObject* root = _root()) {
        // The place to return to is taken when the appear phase ends, so movement during that
        // phase is included.
        _bornPosition = root->transform()->position();
    }
}

void EnemyRun::_checkCurrentRunStatus()
{
    // The order ranks the states: daze outranks appearing, and appearing outranks attack, death
    // and hurt. Without an animator the enemy stops.
    if (isDaze) {
        _runStatus = runStatusDef::Def_Stop;
    } else if (_animator && _animator->isAppear) {
        _runStatus = runStatusDef::Def_Appear;
    } else if (!_animator || _animator->isAttack() || _animator->isDead || _animator->isHurt()) {
        _runStatus = runStatusDef::Def_Stop;
    } else {
        _runStatus = runStatusDef::Def_Run;
    }
}

void EnemyRun::_dropPath()
{
    if (_currentPath != nullptr) {
        _currentPath->Release(this);
        _currentPath.reset();
    }
    // Forgetting the target makes the next running FixedUpdate see a change and re-plan at once,
    // instead of waiting for the timer.
    _currentTarget = Engine::Ref<Engine::GameObject>();
}

void EnemyRun::FixedUpdate()
{
    Engine::GameObject* root = _root();
    if (root == nullptr) {
        return;
    }
    const float step = Engine::Time::fixedDeltaTime();
    _checkStatusTimeTick -= step;
    if (_checkStatusTimeTick <= 0.0f) {
        _checkStatusTimeTick = 0.05f;
        _checkCurrentRunStatus();
    }
    Engine::GameObject* chosen = _enemyTarget ? _enemyTarget->target.get() : nullptr;
    if (_runStatus == runStatusDef::Def_Stop) {
        _dropPath();
        return;
    }
    if (_runStatus == runStatusDef::Def_Appear) {
        _dropPath();
        if (chosen != nullptr && !lockRotation) {
            Engine::Transform* t = root->transform();
            const Engine::Quaternion look = Engine::Math::LookRotation(chosen->transform()->position() - t->position());
            t->SetRotation(TurnToward(t->rotation(), look));
        }
        return;
    }
    _checkPositionTimeTick -= step;
    // Counts down in the run status alone; at zero or below, _chooseSpeed no longer lets distance
    // hold the enemy to a walk.
    runTime -= step;
    if (chosen != _currentTarget.get()) {
        _currentTarget = Engine::Ref<Engine::GameObject>(chosen);
        _rePlan();
    } else if (_checkPositionTimeTick <= 0.0f) {
        _rePlan();
    }
}

void EnemyRun::_rePlan()
{
    _checkPositionTimeTick = 0.8f;
    Engine::GameObject* root = _root();
    // One seek at a time: if the target changes while a seek is under way, this call adjusts the
    // speed and a later re-plan asks for the new path.
    if (!_isSeeking && !directMove && _pathSeeker) {
        const Engine::Vector3 from = root->transform()->position();
        bool request = false;
        Engine::Vector3 to{0.0f};
        if (Engine::GameObject* target = _currentTarget.get()) {
            to = target->transform()->position();
            request = true;
        } else if (isBackToBornPosition) {
            to = _bornPosition;
            request = true;
        }
        if (request) {
            if (_currentPath != nullptr) {
                _currentPath->Release(this);
                _currentPath.reset();
            }
            // Set before the request, so that a callback arriving during StartPath would still
            // have the last word on the flag.
            _isSeeking = true;
            // The callback holds a handle instead of a bare this, since the component may be gone
            // when the path arrives.
            const Engine::Ref<EnemyRun> self(this);
            _pathSeeker->StartPath(from, to, [self](const std::shared_ptr<Engine::Path>& path) {
                if (EnemyRun* run = self.get()) {
                    run->OnSeekComplete(path);
                }
            });
        }
    }
    _chooseSpeed();
}

void EnemyRun::_chooseSpeed()
{
    Engine::GameObject* root = _root();
    const float s = _currentMoveSpeed;
    float chosen = 0.0f;
    if (Engine::GameObject* target = _currentTarget.get()) {
        const float d = Engine::Math::Distance(root->transform()->position(), target->transform()->position());
        // With the default speeds, a radius of 5 and run time left, a standing enemy 8 away gets
        // 0.15 and one 4 away gets 1.1. Moving out to 8 again brings 0.15, until the run time is
        // used up.
        if (s < runSpeed && (d <= runRadis || runTime <= 0.0f)) {
            chosen = runSpeed;
        } else if (s > walkSpeed && d > runRadis && runTime > 0.0f) {
            chosen = walkSpeed;
        } else {
            chosen = std::max(s, walkSpeed);
        }
    } else if (isBackToBornPosition && s < runSpeed) {
        chosen = Engine::Math::Distance(root->transform()->position(), _bornPosition) > bornRatius ? runSpeed : 0.0f;
    }
    if (chosen != _currentMoveSpeed) {
        _currentMoveSpeed = chosen;
        if (_animator) {
            _animator->runSpeed = chosen;
        }
    }
}

void EnemyRun::OnSeekComplete(const std::shared_ptr<Engine::Path>& path)
{
    _isSeeking = false;
    if (path == nullptr) {
        return;
    }
    if (path->error) {
        // Failed seeks repeat every few frames: no line is built for a log nobody reads.
        if (Engine::Debug::IsHeard()) {
            Engine::LogLine line;
            line << "seek failed: " << path->errorLog;
            line.Log();
        }
        return;
    }
    if (_currentPath != nullptr) {
        _currentPath->Release(this);
    }
    _currentPath = path;
    _currentPath->Claim(this);
    _currentPathIndex = 0;
}

void EnemyRun::Update()
{
    const float dt = Engine::Time::deltaTime();
    // Runs whatever the status, so an enemy stopped by hurt or daze is still pushed.
    DoBeatBack(dt);
    if (_runStatus == runStatusDef::Def_Run) {
        if (directMove) {
            DirectMove(dt);
        } else {
            DoMove(dt);
        }
    }
}

void EnemyRun::DoBeatBack(float dt)
{
    Engine::GameObject* root = _root();
    if (!canBeatBack || _beatBackSpeed <= 0.0f || root == nullptr) {
        return;
    }
    const float step = _beatBackSpeed * dt;
    const Engine::Vector3 p = root->transform()->position();
    // The force is the displacement still to cover. With length 2, speed 10 and frames of 0.1 s,
    // the first frame moves 1 and the second moves the rest and clears the speed. A zero force
    // also ends here, before the division below.
    const float length = Engine::Math::Magnitude(_beatBackForce);
    Engine::Vector3 next{0.0f};
    if (length <= step) {
        next = p + _beatBackForce;
        _beatBackForce = Engine::Vector3(0.0f);
        _beatBackSpeed = 0.0f;
    } else {
        const Engine::Vector3 direction = _beatBackForce / length;
        next = p + direction * step;
        _beatBackForce = direction * (length - step);
    }
    const float radius = _rvoController ? _rvoController->radius : 0.0f;
    float groundY = 0.0f;
    EnemyController* registry = EnemyController::getInstance();
    // The step has already been taken off the remaining force, so a blocked push runs out instead
    // of waiting for the way to clear.
    if (registry != nullptr && registry->IsPositionWalkable(next, radius, groundY)) {
        root->transform()->SetPosition(next);
    }
}

void EnemyRun::DirectMove(float dt)
{
    Engine::GameObject* target = _enemyTarget ? _enemyTarget->target.get() : nullptr;
    Engine::GameObject* root = _root();
    if (target == nullptr || root == nullptr || !_rvoController) {
        return;
    }
    Engine::Transform* t = root->transform();
    const Engine::Vector3 p = t->position();
    const Engine::Vector3 at = target->transform()->position();
    // The target's height is replaced by the enemy's own, which keeps the goal level with it.
    const Engine::Vector3 goal(at.x, p.y, at.z);
    Engine::Vector3 next{0.0f};
    if (UtilFunctions::GetRvoPosition(p, goal, next, *_rvoController, _currentMoveSpeed, dt * speedParameter)) {
        t->SetPosition(next);
        t->SetRotation(Engine::Math::LookRotation(goal - next));
    }
}

void EnemyRun::DoMove(float dt)
{
    Engine::GameObject* root = _root();
    if (root == nullptr) {
        return;
    }
    Engine::Transform* t = root->transform();
    // The factor scales time itself, so travel, turning, avoidance and the ground timer all speed
    // up or slow down together.
    const float d = dt * speedParameter;
    Engine::Vector3 p = t->position();
    if (_currentPath != nullptr) {
        float e = d * _currentMoveSpeed;
        Engine::Quaternion wanted = t->rotation();
        const std::vector<Engine::Vector3>& points = _currentPath->vectorPath;
        while (e > 0.0f && _currentPathIndex < static_cast<int>(points.size())) {
            // Waypoints are flattened to the enemy's height, so height differences use up no
            // travel; the ground ray below sets the height.
            const Engine::Vector3 waypoint(points[static_cast<size_t>(_currentPathIndex)].x, p.y,
                points[static_cast<size_t>(_currentPathIndex)].z);
            const float distance = Engine::Math::Distance(p, waypoint);
            if (e >= distance) {
                p = waypoint;
                ++_currentPathIndex;
                e -= distance;
            } else {
                // Reached only when the distance exceeds a positive remainder, so neither the look
                // direction nor Normalize gets a zero vector.
                wanted = Engine::Math::LookRotation(waypoint - p);
                p = p + Engine::Math::Normalize(waypoint - p) * e;
                break;
            }
        }
        if (_currentPathIndex >= static_cast<int>(points.size())) {
            // The points reference belongs to the path and must not be used after this, as the
            // release may free it.
            _dropPath();
        }
        if (_rvoController) {
            _rvoController->SetTarget(p, _currentMoveSpeed, _currentMoveSpeed);
        }
        const Engine::Quaternion current = t->rotation();
        if (wanted.y != current.y) {
            t->SetRotation(Engine::Math::Slerp(current, TurnToward(current, wanted), d * turnSpeed));
        }
    } else if (_rvoController) {
        // Without a path the enemy's own position is the goal, at speed 0.
        _rvoController->SetTarget(p, 0.0f, runSpeed);
    }
    Engine::Vector3 next = p;
    if (_rvoController) {
        next = p + _rvoController->CalculateMovementDelta(d) / 2.0f;
    }
    _checkGroundTimeTick -= d;
    if (_checkGroundTimeTick <= 0.0f) {
        _checkGroundTimeTick = 1.0f;
        Engine::RaycastHit hit;
        // The ray starts 10 above and reaches 20 down, so it finds ground up to 10 higher or
        // lower; on a miss the height stays.
        if (Engine::Physics::Raycast(next + Engine::Vector3(0.0f, 10.0f, 0.0f), Engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                20.0f, groundMask)) {
            next.y = hit.point.y;
        }
    }
    t->SetPosition(next);
}
