#pragma once
// Moves an enemy's root toward the target its chooser picked (or back to where it appeared) on
// the path grid, blended with local avoidance, turning toward its travel and kept on the ground;
// it also carries out the knock-back the damage entry hands over. Status, re-planning and the
// choice of speed run in the physics step; the knock-back and the steps run each frame.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/pathfinding/Path.h"

#include <memory>

class EnemyAnimator;
class EnemyTarget;

namespace Engine {
class AvoidanceAgent;
class PathSeeker;
} // namespace Engine

class EnemyRun : public Engine::Component {
    QV_COMPONENT(EnemyRun, Engine::Component, "EnemyRun")
    QV_FIELDS(walkSpeed, runSpeed, turnSpeed, runRadis, runTime, groundMask, canBeatBack, beatBackForceRatio,
        isBackToBornPosition, bornRatius, canDaze, directMove)

public:
    enum class runStatusDef : int { Def_Run = 1, Def_Appear = 2, Def_Stop = 3 };

    float walkSpeed = 0.15f;
    float runSpeed = 1.1f;
    float turnSpeed = 5.0f;
    float runRadis = 5.0f;
    // Seconds of moving before the enemy runs whatever the distance.
    float runTime = 4.0f;
    int groundMask = 0;
    bool canBeatBack = true;
    // Scales the knock-back this enemy receives.
    float beatBackForceRatio = 1.0f;
    bool isBackToBornPosition = false;
    float bornRatius = 1.0f;
    bool canDaze = true;
    // Written by the brains: while set, the appear phase does not turn toward the target.
    bool lockRotation = false;
    bool directMove = false;
    bool isDaze = false;
    float speedParameter = 1.0f;

    // Handed over by the damage entry.
    void SetBeatBack(float speed, const Engine::Vector3& force)
    {
        _beatBackSpeed = speed;
        _beatBackForce = force;
    }
    float beatBackSpeed() const { return _beatBackSpeed; }

    // The current rotation's x and z with the wanted rotation's y and w: how enemies turn toward
    // where they go.
    static Engine::Quaternion TurnToward(const Engine::Quaternion& current, const Engine::Quaternion& wanted);

    // Ends the appear phase.
    void OnAppear();
    void OnSeekComplete(const std::shared_ptr<Engine::Path>& path);

    runStatusDef runStatus() const { return _runStatus; }
    float currentMoveSpeed() const { return _currentMoveSpeed; }
    const Engine::Vector3& bornPosition() const { return _bornPosition; }
    bool hasPath() const { return _currentPath != nullptr; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void DoBeatBack(float dt);
    void DirectMove(float dt);
    void DoMove(float dt);

private:
    void _checkCurrentRunStatus();
    void _dropPath();
    void _rePlan();
    void _chooseSpeed();
    Engine::GameObject* _root() const { return _rootObj.get(); }

    Engine::Ref<EnemyTarget> _enemyTarget;
    Engine::Ref<Engine::PathSeeker> _pathSeeker;
    Engine::Ref<Engine::AvoidanceAgent> _rvoController;
    Engine::Ref<EnemyAnimator> _animator;
    Engine::Ref<Engine::GameObject> _rootObj;
    Engine::Ref<Engine::GameObject> _currentTarget;
    bool _isSeeking = false;
    std::shared_ptr<Engine::Path> _currentPath;
    int _currentPathIndex = 0;
    float _currentMoveSpeed = 0.0f;
    float _checkPositionTimeTick = 0.0f;
    float _checkStatusTimeTick = 0.0f;
    runStatusDef _runStatus = runStatusDef::Def_Run;
    float _checkGroundTimeTick = 0.0f;
    float _beatBackSpeed = 0.0f;
    Engine::Vector3 _beatBackForce{0.0f};
    Engine::Vector3 _bornPosition{0.0f};
};
