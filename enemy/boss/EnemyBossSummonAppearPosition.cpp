/*
 * Picks a random walkable point from posInfos and summons there. The effect and the summon both
 * take a transform, so DoAppear moves this object to the point, runs them, and moves it back.
 * _usedCount remembers by index which points are spent when posUseOnce is set.
 */
#include "enemy/boss/EnemyBossSummonAppearPosition.h"

#include "enemy/registry/EnemyController.h"
#include "engine/Transform.h"
#include "framework/run/GameLogicGlobal.h"

QV_REGISTER_TYPE(EnemyBossSummonAppearPosition)

void EnemyBossSummonAppearPosition::Awake() { _usedCount.assign(posInfos.size(), false); }

int EnemyBossSummonAppearPosition::_choosePoint()
{
    const EnemyController* registry = EnemyController::getInstance();
    if (registry == nullptr) {
        return -1;
    }
    // The list may have changed size since Awake; old marks stay and added points start unused.
    _usedCount.resize(posInfos.size(), false);
    const Engine::Vector3 at = transform()->position();
    int choice = -1;
    int walkable = 0;
    for (size_t i = 0; i < posInfos.size(); ++i) {
        if (posUseOnce && _usedCount[i]) {
            continue;
        }
        float groundY = 0.0f;
        if (!registry->IsPositionWalkable(at + posInfos[i].position, 0.0f, groundY)) {
            continue;
        }
        // The running count sets the odds: a third walkable point replaces the choice with chance
        // 1/3, which leaves each of the first two 1/2 x 2/3 = 1/3.
        ++walkable;
        // Reservoir choice: each walkable point equally likely, the first one without a draw.
        if (choice < 0 || Game::GameLogicGlobal::getInstance()->rand->Range(1, walkable) == 1) {
            choice = static_cast<int>(i);
        }
    }
    if (choice >= 0 && posUseOnce) {
        _usedCount[static_cast<size_t>(choice)] = true;
    }
    return choice;
}

void EnemyBossSummonAppearPosition::DoAppear(const EnemyBossSkillSummon::EnemySummonInfo& summonInfo,
    const Game::GameTransform& appearTrans, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, std::function<void()> cbFunc)
{
    (void)appearTrans;
    (void)muzzlePosition;
    (void)muzzleDirection;
    const int i = _choosePoint();
    if (i < 0) {
        return;
    }
    Engine::Transform* t = transform();
    const Engine::Vector3 ownPosition = t->position();
    const Engine::Quaternion ownRotation = t->rotation();
    const PosInfo& point = posInfos[static_cast<size_t>(i)];
    t->SetPositionAndRotation(ownPosition + point.position, Engine::Math::Euler(point.rotation));
    appearEffect.Play(t);
    summonInfo.DoSummon(t);
    // Put back before the callback runs, and because the next choice measures its offsets from
    // this position.
    t->SetPositionAndRotation(ownPosition, ownRotation);
    if (cbFunc) {
        cbFunc();
    }
}
