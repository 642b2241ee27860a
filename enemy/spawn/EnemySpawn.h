#pragma once
// An enemy spawner: releases its enemies one at a time while its conditions hold, each release
// gated by the run's appear rolls and a shared budget, and reports its completion once.
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <functional>
#include <optional>
#include <vector>

class EnemySpawn : public Engine::Component {
    QV_COMPONENT(EnemySpawn, Engine::Component, "EnemySpawn")
    QV_FIELDS(enemyAmount, enemyPrefab, enemyAmountLimitKey, enemyAppearProbability, bossHpTmplId, completeMissionParam,
        completeMissionValue, completeOperation)

public:
    // How many enemies it brings.
    int enemyAmount = 0;
    // The enemy's object template.
    Engine::Ref<Engine::GameObject> enemyPrefab;
    // The shared budget it draws from (0: its own amount only).
    int enemyAmountLimitKey = 0;
    // Chance of each appear roll out of 100000000; 0: no roll.
    int enemyAppearProbability = 0;
    int bossHpTmplId = 0;
    // Set on completion when above 0, then the operations run.
    int completeMissionParam = 0;
    int completeMissionValue = 0;
    std::optional<std::vector<Game::TriggerOperation>> completeOperation;
    // Given the appearing enemy's object.
    std::function<void(Engine::GameObject*)> onEnemyAppear;

    // Enemies it still has to release.
    int realLeftEnemyAmount() const { return _realLeftEnemyAmount; }
    // Binds the spawner to the registry; it does nothing before.
    void OnInit(class EnemyController* controller);
    void FixedUpdate() override;
    int leftEnemyAmount() const { return _leftEnemyAmount; }

    // Set when the enemy registry binds the spawner.
    void SetLeftEnemyAmount(int amount)
    {
        _leftEnemyAmount = amount;
        _realLeftEnemyAmount = amount;
    }

    // Every such predicate must answer true before an enemy is released.
    void AddOutActiveCondition(std::function<bool()> condition) { _outActiveConditions.push_back(std::move(condition)); }
    // Asks the predicates in order and stops at the first that refuses.
    bool IsOutActiveAllowed() const;

protected:
    int _leftEnemyAmount = 0;
    int _realLeftEnemyAmount = 0;

private:
    void _tick();
    // The appear roll; a failed roll uses up one enemy.
    bool _checkCanEnemyAppear();
    void _complete();
    void _onEnemyAppear();

    std::vector<std::function<bool()>> _outActiveConditions;
    Engine::Ref<class EnemyController> _controller;
    float _timeTick = 0.0f;
};
