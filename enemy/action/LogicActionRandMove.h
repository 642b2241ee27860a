#pragma once
// Wandering while the brain waits: a few moves to random nearby points, shortened by obstacles,
// with a pause after each.
#include "enemy/action/LogicActionBase.h"
#include "enemy/anim/EnemyAnimator.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/pathfinding/AvoidanceAgent.h"

#include <string>

namespace Game {

class LogicActionRandMove : public LogicActionBase {
    QV_COMPONENT(LogicActionRandMove, LogicActionBase, "Game.LogicActionRandMove")
    QV_FIELDS(moveTimes, moveSpeed, randRadius, delayAfterMove, moveAnimation, obstacleLayer, rvoController)

public:
    int moveTimes = 10;
    float moveSpeed = 20.0f;
    float randRadius = 5.0f;
    float delayAfterMove = 1.0f;
    std::string moveAnimation = "run01";
    int obstacleLayer = 0;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;

    void ActionEnter(Game::LogicInfo info) override;
    void ActionLeave() override;

    void Awake() override;
    void Update() override;

private:
    // Up to three attempts; the action ends when none finds a point.
    void _caculateMoveTargetPosition();
    bool _tryPick();

    int _moveCount = 0;
    float _delayAfterMoveTime = 0.0f;
    Engine::Vector3 _moveTargetPosition{0.0f};
    float _moveNeedTime = 0.0f;
    Engine::Ref<EnemyAnimator> _enemyAnimator;
};

} // namespace Game
