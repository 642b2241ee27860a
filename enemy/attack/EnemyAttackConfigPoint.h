#pragma once
// A monster with no attack of its own: when a hero comes close it runs off along the path grid to
// a map point away from the squad; once its leave time has come, the next approach sends it to
// the nearest point, where it leaves the battle without a drop.
#include "battle/map/MapConfig.h"
#include "enemy/attack/EnemyAttack.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/Path.h"

#include <memory>
#include <optional>

namespace Engine {
class AvoidanceAgent;
class PathSeeker;
} // namespace Engine

class EnemyAttackConfigPoint : public EnemyAttack {
    QV_COMPONENT(EnemyAttackConfigPoint, EnemyAttack, "EnemyAttackConfigPoint")
    QV_FIELDS(pointGroupKey, isRoomGroupKey, playerDistance, selfDistance, runSpeed, turnSpeed, autoLeaveTime,
        autoLeaveRadius, autoLeaveEffect, autoLeaveUseTime, escapeHintPrefab)

public:
    int pointGroupKey = 0;
    bool isRoomGroupKey = false;
    // A point it runs to is at least this far from the squad's centre ...
    float playerDistance = 12.0f;
    // ... and at least this far from itself.
    float selfDistance = 4.0f;
    float runSpeed = 1.1f;
    float turnSpeed = 5.0f;
    // Logic milliseconds until it may leave; 0 or less: never.
    int autoLeaveTime = 60000;
    float autoLeaveRadius = 3.0f;
    Engine::Ref<Engine::GameObject> autoLeaveEffect;
    // Seconds the leaving walk takes.
    float autoLeaveUseTime = 1.0f;
    Engine::Ref<Engine::GameObject> escapeHintPrefab;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSeekComplete(const std::shared_ptr<Engine::Path>& path);

    bool onRunning() const { return _onRunning; }
    bool canLeave() const { return _canLeave; }
    bool isLeaving() const { return _isLeaving; }
    const Engine::Vector3& targetPosition() const { return _targetPosition; }

protected:
    void OnAttackBegan() override;

private:
    void _startLeaving();
    void _runAway();
    void _endRunning();
    void _releasePath();
    // Walks dt x runSpeed along the path; the heading of the segment walked is left in heading.
    Engine::Vector3 _walkPath(float distance, Engine::Vector3& heading);
    void _setMoving(const Engine::Vector3& next, const Engine::Vector3& heading, float dt);

    Engine::Ref<Engine::PathSeeker> _pathSeeker;
    Engine::Ref<Engine::AvoidanceAgent> _rvoController;
    Engine::Ref<Game::MapConfig> _mapConfig;
    std::optional<Game::MapConfig::MapPoints> _configPoints;
    bool _onRunning = false;
    Engine::Vector3 _targetPosition{0.0f};
    float _seekTimeLimit = 0.0f;
    bool _isSeeking = false;
    std::shared_ptr<Engine::Path> _currentPath;
    int _currentPathIndex = 0;
    bool _canLeave = false;
    bool _isLeaving = false;
    Engine::Vector3 _leavingStartPosition{0.0f};
    float _leavingTimeTick = 0.0f;
};
