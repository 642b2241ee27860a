/*
 * Uses the attack event as a turn signal: the wall found by the target chooser counts as the
 * target, and reaching it makes OnAttackBegan reflect the heading, ask for a new target and end
 * the attack at once. Awake must find an EnemyTargetJustRun first, and quits the game without one.
 */
#include "enemy/attack/EnemyAttackJustRun.h"

#include "enemy/anim/EnemyAnimator.h"
#include "enemy/move/EnemyRun.h"
#include "enemy/target/EnemyTargetJustRun.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/QvMain.h"

QV_REGISTER_TYPE(EnemyAttackJustRun)

void EnemyAttackJustRun::Awake()
{
    EnemyAttack::Awake();
    auto* chooser = dynamic_cast<EnemyTargetJustRun*>(enemyTarget());
    if (chooser == nullptr) {
        QV::QvMain::QuitGame("Need EnemyTargetJustRun component");
        return;
    }
    _enemyTargetJustRun = Engine::Ref<EnemyTargetJustRun>(chooser);
    chooser->obstacleLayer = obstacleLayer;
    if (EnemyRun* mover = run()) {
        mover->lockRotation = true;
    }
}

void EnemyAttackJustRun::OnAttackBegan()
{
    EnemyTargetJustRun* chooser = _enemyTargetJustRun.get();
    Engine::GameObject* wall = chooser != nullptr ? chooser->target.get() : nullptr;
    Engine::Transform* root = rootObj()->transform();
    if (wall != nullptr) {
        // The wall's forward serves as the mirror normal: heading (1, 0, 1) against forward (0, 0,
        // -1) becomes (1, 0, -1).
        Engine::Vector3 bounced = Engine::Math::Reflect(root->forward(), wall->transform()->forward());
        bounced.y = 0.0f;
        if (Engine::Math::SqrMagnitude(bounced) > 0.0f) {
            root->SetRotation(Engine::Math::LookRotation(bounced));
        }
    }
    if (chooser != nullptr) {
        // Comes after the turn, so the root already has its new heading.
        chooser->CalculateTarget();
    }
    currentTarget = Engine::Ref<Engine::GameObject>();
    if (EnemyAnimator* clips = animator()) {
        clips->isAttack(false);
    }
    OnAttackEnd();
}
