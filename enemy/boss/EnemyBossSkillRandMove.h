#pragma once
// A boss skill of moves to random walkable points around the boss, with a pause after each;
// it ends by itself after moveTimes moves.
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/TypeRegistry.h"
#include "engine/pathfinding/AvoidanceAgent.h"

#include <string>

class EnemyBossSkillRandMove : public EnemyAttackSkill::EnemyBossSkillBase {
    QV_COMPONENT(EnemyBossSkillRandMove, EnemyAttackSkill::EnemyBossSkillBase, "EnemyBossSkillRandMove")

public:
    int moveTimes = 10;
    float moveSpeed = 20.0f;
    float randRadius = 5.0f;
    // Logic milliseconds of pause after each move.
    int delayAfterMove = 0;
    Engine::Ref<Engine::AvoidanceAgent> rvoController;
    int animaMoveStyle = 1;
    std::string animaIdleName = "idle01";
    QV_FIELDS(moveTimes, moveSpeed, randRadius, delayAfterMove, rvoController, animaMoveStyle, animaIdleName)

    void Awake() override;
    void FixedUpdate() override;
    void OnAttackBegan() override;
    void OnAttackTime() override {}
    bool OnAttackEnd(bool force) override;

    int moveCount() const { return _moveCount; }
    bool isPausing() const { return _delayAfterMoveTime != 0; }
    const Engine::Vector3& moveTargetPosition() const { return _moveTargetPosition; }

private:
    // False when no move could be planned.
    bool _tryPlanMove();
    void _chooseMove();
    void _moveEnd();
    float _agentRadius() const;

    bool _onRandMove = false;
    int _moveCount = 0;
    int _delayAfterMoveTime = 0;
    Engine::Vector3 _moveTargetPosition{0.0f};
    float _moveNeedTime = 0.0f;
    Engine::Ref<EnemyAnimator> _animator;
};
