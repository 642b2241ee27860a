/*
 * Drives a monster through two kinds of movement, a run along a sought path and a timed walk out
 * of the battle, both started by the attack hook and advanced by Update. OnAttackBegan picks one
 * by the flag a timer from Start raises. A run asks the seeker for a path, receives it in
 * OnSeekComplete and consumes it in Update, which treats a missing path plus a spent seek limit as
 * the end of the run. The claimed path, its index and the running flag are shared by these steps,
 * and _releasePath resets the first two together.
 */
#include "enemy/attack/EnemyAttackConfigPoint.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/registry/EnemyPointGroup.h"
#include "enemy/ui/EnemyEscapeHint.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/pathfinding/PathSeeker.h"
#include "framework/container/Int32.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/squad/PlayerController.h"

#include <limits>
#include <vector>

QV_REGISTER_TYPE(EnemyAttackConfigPoint)

void EnemyAttackConfigPoint::Awake()
{
    EnemyAttack::Awake();
    Engine::GameObject* root = rootObj();
    _pathSeeker = Engine::Ref<Engine::PathSeeker>(root->GetComponent<Engine::PathSeeker>());
    _rvoController = Engine::Ref<Engine::AvoidanceAgent>(root->GetComponent<Engine::AvoidanceAgent>());
    _mapConfig = Engine::Ref<Game::MapConfig>(Game::MapConfig::getInstance());
    _configPoints = EnemyPointGroup::Find(pointGroupKey, isRoomGroupKey);
}

void EnemyAttackConfigPoint::Start()
{
    Game::GameLogicGlobal* run = Game::GameLogicGlobal::getInstance();
    const int leaveAt = Utility::SaturatingAdd(run->timeCount, autoLeaveTime);
    if (autoLeaveTime > 0) {
        const Engine::Ref<EnemyAttackConfigPoint> self(this);
        // The timer only raises a flag; leaving starts at the next OnAttackBegan, so a run in
        // progress is not cut short. The callback holds a Ref and checks it because the monster
        // may be gone by then.
        run->timer.AddTimer(leaveAt, [self](int) {
            if (EnemyAttackConfigPoint* brain = self.get()) {
                brain->_canLeave = true;
            }
            return false;
        }, true);
    }
    if (escapeHintPrefab) {
        EnemyEscapeHint::AddHint(escapeHintPrefab.get(), rootObj(), leaveAt);
    }
}

void EnemyAttackConfigPoint::OnDestroy()
{
    _releasePath();
    EnemyAttack::OnDestroy();
}

void EnemyAttackConfigPoint::_releasePath()
{
    // Gives back the claim taken in OnSeekComplete under the same owner. Safe to repeat, since the
    // pointer is cleared; the index goes back to 0 so that the next path is walked from its first
    // point.
    if (_currentPath != nullptr) {
        _currentPath->Release(this);
        _currentPath.reset();
    }
    _currentPathIndex = 0;
}

void EnemyAttackConfigPoint::OnAttackBegan()
{
    EnemyAttack::OnAttackBegan();
    // Set before the checks below, so that even when there is nowhere to go Update still runs its
    // course and closes the attack through _endRunning.
    _onRunning = true;
    if (!_configPoints.has_value() || _configPoints->points.empty() || !_mapConfig) {
        return;
    }
    if (_canLeave) {
        _startLeaving();
    } else {
        _runAway();
    }
}

void EnemyAttackConfigPoint::_startLeaving()
{
    _isLeaving = true;
    _leavingTimeTick = 0.0f;
    _leavingStartPosition = rootObj()->transform()->position();
    PlayCustomAnimation("walk01");
    const Engine::Vector3 origin = _mapConfig->transform()->position();
    const float radius = _rvoController ? _rvoController->radius : 0.0f;
    float best = std::numeric_limits<float>::max();
    // If no point qualifies, the target stays at the start position and the monster spends its
    // leaving time on the spot.
    _targetPosition = _leavingStartPosition;
    for (const Engine::Vector3& point : _configPoints->points) {
        // Config points are stored relative to the map object, so its position is added before
        // they are compared with world positions.
        const Engine::Vector3 world = point + origin;
        const float sqr = Engine::Math::SqrMagnitude(world - _leavingStartPosition);
        if (sqr >= radius && sqr < best) {
            best = sqr;
            _targetPosition = world;
        }
    }
    if (autoLeaveEffect) {
        const Engine::Vector3 facing = _leavingStartPosition - _targetPosition;
        // The effect at the exit looks back towards the monster. A zero vector has no direction to
        // look along, so that case uses the identity rotation.
        const Engine::Quaternion rotation = Engine::Math::SqrMagnitude(facing) > 0.0f
                                                ? Engine::Math::LookRotation(facing)
                                                : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        Engine::Instantiate(autoLeaveEffect.get(), _targetPosition, rotation);
    }
}

void EnemyAttackConfigPoint::_runAway()
{
    const Engine::Vector3 origin = _mapConfig->transform()->position();
    const Engine::Vector3 here = rootObj()->transform()->position();
    const PlayerController* squad = PlayerController::getInstance();
    const Engine::Vector3 centre = squad != nullptr ? squad->playerMoveCenter : here;
    std::vector<Engine::Vector3> candidates;
    for (const Engine::Vector3& point : _configPoints->points) {
        const Engine::Vector3 world = point + origin;
        if (Engine::Math::Distance(world, centre) >= playerDistance && Engine::Math::Distance(world, here) >= selfDistance) {
            candidates.push_back(world);
        }
    }
    // Nothing is requested here. With no path held and the limit not above zero, the next Update
    // ends the run.
    if (candidates.empty()) {
        return;
    }
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;
    _targetPosition = candidates[static_cast<size_t>(rand.Range(0, static_cast<int>(candidates.size()) - 1))];
    // Drops a path left from an earlier run, so that Update waits for the new answer instead of
    // walking the old route.
    _releasePath();
    _seekTimeLimit = 1.0f;
    if (!_isSeeking && _pathSeeker) {
        // Set before StartPath: if the callback ran inside the call, setting it afterwards would
        // overwrite the reset made in OnSeekComplete.
        _isSeeking = true;
        const Engine::Ref<EnemyAttackConfigPoint> self(this);
        _pathSeeker->StartPath(here, _targetPosition, [self](const std::shared_ptr<Engine::Path>& path) {
            if (EnemyAttackConfigPoint* brain = self.get()) {
                brain->OnSeekComplete(path);
            }
        });
    }
}

void EnemyAttackConfigPoint::OnSeekComplete(const std::shared_ptr<Engine::Path>& path)
{
    _isSeeking = false;
    // A zero limit makes Update end the run as soon as no path is held. That covers a failed seek
    // at once, and a successful one after _walkPath has released the finished path.
    _seekTimeLimit = 0.0f;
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
    // Release comes before the new claim, so one path at most is claimed at a time and the index
    // starts at 0.
    _releasePath();
    _currentPath = path;
    _currentPath->Claim(this);
}

void EnemyAttackConfigPoint::_endRunning()
{
    _onRunning = false;
    // The root's seeker is shared with the movement, which may have replaced the request: a
    // request that will never be answered must not block the next run.
    _isSeeking = false;
    OnAttackEnd();
}

Engine::Vector3 EnemyAttackConfigPoint::_walkPath(float distance, Engine::Vector3& heading)
{
    Engine::Vector3 at = rootObj()->transform()->position();
    const std::vector<Engine::Vector3>& points = _currentPath->vectorPath;
    float budget = distance;
    // Spends the distance over as many points as it covers. With points 1 and 5 units ahead on a
    // line and a distance of 3, it passes the first, keeps 2, and stops 2 units into the 4-unit
    // segment, leaving the index on the second point.
    while (budget > 0.0f && _currentPathIndex < static_cast<int>(points.size())) {
        const Engine::Vector3 segment = points[static_cast<size_t>(_currentPathIndex)] - at;
        const float length = Engine::Math::Magnitude(segment);
        // A point already under the monster has zero length: it is passed without changing the
        // heading, and never reaches the division below.
        if (length > 0.0f) {
            heading = segment;
        }
        if (length <= budget) {
            at = points[static_cast<size_t>(_currentPathIndex)];
            budget -= length;
            ++_currentPathIndex;
        } else {
            at += segment / length * budget;
            budget = 0.0f;
        }
    }
    if (_currentPathIndex >= static_cast<int>(points.size())) {
        _releasePath();
    }
    return at;
}

void EnemyAttackConfigPoint::_setMoving(const Engine::Vector3& next, const Engine::Vector3& heading, float dt)
{
    Engine::Transform* root = rootObj()->transform();
    Engine::Vector3 placed = next;
    if (Engine::AvoidanceAgent* agent = _rvoController.get()) {
        agent->SetTarget(next, runSpeed, runSpeed);
        placed = next + agent->CalculateMovementDelta(dt) / 2.0f;
    }
    // The height difference is dropped so the monster stays upright on slopes. When nothing was
    // walked the heading is zero and the rotation is left alone.
    const Engine::Vector3 flat(heading.x, 0.0f, heading.z);
    if (Engine::Math::SqrMagnitude(flat) > 0.0f) {
        const Engine::Quaternion look = Engine::Math::LookRotation(flat);
        if (look.y != root->rotation().y) {
            root->SetRotation(Engine::Math::Slerp(root->rotation(), EnemyRun::TurnToward(root->rotation(), look), turnSpeed * dt));
        }
    }
    root->SetPosition(placed);
}

void EnemyAttackConfigPoint::Update()
{
    EnemyAttack::Update();
    if (!_onRunning) {
        return;
    }
    // The move speed parameter scales this whole step, so a slowed monster also waits longer for
    // its path and takes longer to leave.
    const float dt = Engine::Time::deltaTime() * GetMoveSpeedParameter();
    // Checked before the leaving branch, so a monster killed on its way out stops there and is not
    // reported as disappeared.
    if (const EnemyAnimator* clips = animator(); clips != nullptr && clips->isDead) {
        if (_isLeaving) {
            StopCustomAnimation("walk01");
        }
        return;
    }
    if (!_configPoints.has_value() || _configPoints->points.empty() || !_mapConfig) {
        _endRunning();
        return;
    }
    Engine::GameObject* root = rootObj();
    if (_isLeaving) {
        _leavingTimeTick += dt;
        // With a leaving time of 0 this holds on the first update, before the fraction is needed.
        // The registry is told before Destroy, while the object is still there to be handled.
        if (_leavingTimeTick >= autoLeaveUseTime) {
            if (EnemyController* registry = EnemyController::getInstance()) {
                registry->OnEnemyDisappear(root);
            }
            if (Engine::Debug::IsHeard()) {
                Engine::LogLine line;
                line << "EnemyAttackConfigPoint left " << root->name();
                line.Log();
            }
            Engine::Destroy(root);
            return;
        }
        const float fraction = autoLeaveUseTime > 0.0f ? _leavingTimeTick / autoLeaveUseTime : 1.0f;
        // Interpolates from the fixed start position, not the current one, which keeps the speed
        // even: at 0.25 of 1 second the monster is a quarter of the way.
        root->transform()->SetPosition(Engine::Math::Lerp(_leavingStartPosition, _targetPosition, fraction));
        RootLookAt(_targetPosition);
        return;
    }
    if (_currentPath == nullptr) {
        // Counts down while the seek is unanswered, so a request that gets no reply holds the
        // monster for about one scaled second at most.
        _seekTimeLimit -= dt;
        if (_seekTimeLimit <= 0.0f) {
            _endRunning();
        }
        return;
    }
    Engine::Vector3 heading{0.0f};
    const Engine::Vector3 next = _walkPath(dt * runSpeed, heading);
    _setMoving(next, heading, dt);
}
