#pragma once
// A scripted entrance: a sequence of moves, each with its animation; a move that waits for its
// animation is started and ended by the animation's events.
#include "enemy/appear/IEnemyAppearMove.h"
#include "engine/Resources.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "engine/anim/Animator.h"

#include <vector>

class EnemyAppearMove : public IEnemyAppearMove {
    QV_COMPONENT(EnemyAppearMove, IEnemyAppearMove, "EnemyAppearMove")
    QV_FIELDS(moveInfos, turnSpeed, isLocalSpace)

public:
    class AppearMoveInfo {
        QV_TYPE_NAME("EnemyAppearMove.AppearMoveInfo")

    public:
        // World position, or offset from where the move object was created.
        Engine::Vector3 movePos{0.0f};
        float moveSpeed = 1.0f;
        int moveAnima = 0;
        // The animation starts and ends the move.
        bool waitStart = false;
        bool isSlerp = false;

        QV_JSON(AppearMoveInfo, movePos, moveSpeed, moveAnima, waitStart, isSlerp)
    };

    std::vector<AppearMoveInfo> moveInfos;
    float turnSpeed = 180.0f;
    bool isLocalSpace = false;

    void StartAppear(Callback callback) override;
    // Animation events of waiting moves.
    void OnMoveStart() { _moving = true; }
    void OnMoveEnd();

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    int _moveIndex = -1;
    bool _moving = false;
    Callback _callBack;
    Engine::Vector3 _bornPosition{0.0f};
};
