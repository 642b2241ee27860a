#pragma once
// An enemy spawner: releases copies of one enemy template, one at a time, at random walkable
// points of its area away from the lead hero, while its conditions hold; each release is gated
// by the run's appear rolls and a shared budget. A release places a pre-built copy or a new
// enemy (optionally after an appear effect) or starts an appear move that builds the enemy
// where it ends. It reports its completion once.
#include "battle/mission/TriggerOperation.h"
#include "enemy/spawn/EnemySpawnCondition.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "framework/timer/TimerBase.h"

#include <functional>
#include <optional>
#include <vector>

class EnemyAppearUI;
class EnemyController;
class EnemyPool;
class IEnemyAppearMove;

class EnemySpawn : public Engine::Component {
    QV_COMPONENT(EnemySpawn, Engine::Component, "EnemySpawn")
    QV_FIELDS(enemyAmount, enemyAmountLimitKey, enemyAppearProbability, activeConditions, enemyPrefab, bossHpTmplId,
        enemyAppearPrefab, isBuildEnemyAfterAppear, enemyAppearMovePrefab, useEnemyAppearUI, rangeType, rangeA, rangeB,
        minDistanceToPlayer, completeMissionParam, completeMissionValue, completeOperation)

public:
    enum class SpawnRangeType : int { Type_Box = 1, Type_Sphere = 2 };

    // How many enemies it brings.
    int enemyAmount = 0;
    // The shared budget it draws from (0: its own amount only).
    int enemyAmountLimitKey = 0;
    // Chance of each appear roll out of 100000000; 0: no roll.
    int enemyAppearProbability = 0;
    std::vector<EnemySpawnCondition> activeConditions;
    Engine::Ref<Engine::GameObject> enemyPrefab;
    int bossHpTmplId = 0;
    // Shown at the spawn point; carries a particle system.
    Engine::Ref<Engine::GameObject> enemyAppearPrefab;
    // A new enemy is built only once its appear effect has played.
    bool isBuildEnemyAfterAppear = false;
    // Carries an IEnemyAppearMove on its root.
    Engine::Ref<Engine::GameObject> enemyAppearMovePrefab;
    bool useEnemyAppearUI = false;
    SpawnRangeType rangeType = SpawnRangeType::Type_Box;
    float rangeA = 0.0f;
    float rangeB = 0.0f;
    float minDistanceToPlayer = 5.0f;
    // Set on completion when above 0, then the operations run.
    int completeMissionParam = 0;
    int completeMissionValue = 0;
    std::optional<std::vector<Game::TriggerOperation>> completeOperation;

    // Set by the pool when it holds copies for this spawner.
    Engine::Ref<EnemyPool> enemyPool;
    Engine::Ref<EnemyAppearUI> enemyAppearUI;
    // Given each built enemy.
    std::function<void(Engine::GameObject*)> onEnemyAppear;

    // Enemies not yet built; -1 once the spawner completed.
    int realLeftEnemyAmount() const { return _realLeftEnemyAmount; }
    // Enemies not yet released.
    int leftEnemyAmount() const { return _leftEnemyAmount; }

    // Binds the spawner to the registry; it does nothing before.
    void OnInit(EnemyController* controller);
    void ResetEnemy() { SetLeftEnemyAmount(enemyAmount); }
    void SetLeftEnemyAmount(int amount)
    {
        _leftEnemyAmount = amount;
        _realLeftEnemyAmount = amount;
    }

    // Every such predicate must answer true before an enemy is released.
    void AddOutActiveCondition(std::function<bool()> condition) { _outActiveConditions.push_back(std::move(condition)); }
    // Asks the predicates in order and stops at the first that refuses.
    bool IsOutActiveAllowed() const;

    // An appear move's entrance is over: the enemy is built where it ended.
    void OnAppearComplete(IEnemyAppearMove* move);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    int _leftEnemyAmount = 0;
    int _realLeftEnemyAmount = 0;

private:
    void _tick();
    // The appear roll; a failed roll uses up one enemy.
    bool _checkCanEnemyAppear();
    void _complete();
    bool _randEnemyPosition(Engine::Vector3& position);
    float _enemyRadius();
    void _onEnemyAppear(Engine::GameObject* copy, const Engine::Vector3& position);
    // The brain check, registration and hand-over of a placed enemy.
    bool _onEnemyBuild(Engine::GameObject* enemy, bool consumeLimit);
    void _showAppearEffect(const Engine::Vector3& position, const Engine::Quaternion& rotation, float* duration);
    EnemyAppearUI* _appearUI();

    std::vector<std::function<bool()>> _outActiveConditions;
    Engine::Ref<EnemyController> _controller;
    float _timeTick = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _preBuildEnemys;
    float _enemyPrefabRVORadius = 0.0f;
    std::vector<Utility::TimerBase::TimerInfoPtr> _buildTimers;
};
