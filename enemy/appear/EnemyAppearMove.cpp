/*
 * Steps through moveInfos with _moveIndex as the cursor, where -1 means not started and the list
 * size means finished. StartAppear enters the first move through OnMoveEnd, which also selects
 * each move's animation. Update then moves and turns the object; a plain move ends on arrival, a
 * waiting one when its animation event calls OnMoveEnd.
 */
#include "enemy/appear/EnemyAppearMove.h"

#include "enemy/move/EnemyRun.h"
#include "engine/Time.h"
#include "engine/Transform.h"

QV_REGISTER_TYPE(EnemyAppearMove)
QV_REGISTER_METHODS(EnemyAppearMove, OnMoveStart, OnMoveEnd)

void EnemyAppearMove::Awake()
{
    _moving = false;
    _moveIndex = -1;
    _bornPosition = transform()->position();
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void EnemyAppearMove::StartAppear(Callback callback)
{
    _callBack = std::move(callback);
    if (_moveIndex == -1) {
        OnMoveEnd();
    }
}

void EnemyAppearMove::OnMoveEnd()
{
    ++_moveIndex;
    // With an empty list this is already true on the first call, so the callback runs inside
    // StartAppear.
    if (_moveIndex >= static_cast<int>(moveInfos.size())) {
        if (_callBack) {
            Callback done = std::move(_callBack);
            _callBack = nullptr;
            done(this);
        }
        return;
    }
    _moving = false;
    if (Engine::Animator* animator = _animator.get()) {
        animator->SetInteger("appearAnima", moveInfos[static_cast<size_t>(_moveIndex)].moveAnima);
    }
}

void EnemyAppearMove::Update()
{
    if (_moveIndex < 0 || _moveIndex >= static_cast<int>(moveInfos.size())) {
        return;
    }
    const AppearMoveInfo& move = moveInfos[static_cast<size_t>(_moveIndex)];
    Engine::Transform* t = transform();
    const Engine::Vector3 target = isLocalSpace ? move.movePos + _bornPosition : move.movePos;
    const Engine::Vector3 position = t->position();
    const Engine::Vector3 diff = target - position;
    const float dt = Engine::Time::deltaTime();
    if (_moving || !move.waitStart) {
        const float step = dt * move.moveSpeed;
        // Snapping prevents overshoot: at speed 5 and a frame of 0.02 the step is 0.1, so a
        // remaining 0.08 lands on the target.
        if (Engine::Math::Magnitude(diff) <= step) {
            t->SetPosition(target);
            if (!move.waitStart) {
                OnMoveEnd();
            }
        } else if (move.isSlerp) {
            // Here the step acts as a fraction: 0.1 covers a tenth of what remains, so the motion
            // slows towards the end.
            t->SetPosition(Engine::Math::Slerp(position, target, step));
        } else {
            t->SetPosition(position + Engine::Math::Normalize(diff) * step);
        }
        // A zero difference has no direction to look along.
        if (Engine::Math::SqrMagnitude(diff) > 0.0f) {
            const Engine::Quaternion look = Engine::Math::LookRotation(diff);
            const Engine::Quaternion current = t->rotation();
            t->SetRotation(Engine::Math::Slerp(current, EnemyRun::TurnToward(current, look), dt * turnSpeed));
        }
    }
}
