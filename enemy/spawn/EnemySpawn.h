#pragma once
// An enemy spawner. What the battle flow and the drop preparation read of it is here; its
// release of enemies comes with the enemies.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

#include <functional>
#include <vector>

class EnemySpawn : public Engine::Component {
    QV_COMPONENT(EnemySpawn, Engine::Component, "EnemySpawn")
    QV_FIELDS(enemyAmount, enemyPrefab)

public:
    // How many enemies it brings.
    int enemyAmount = 0;
    // The enemy's object template.
    Engine::Ref<Engine::GameObject> enemyPrefab;
    // Given the appearing enemy's object.
    std::function<void(Engine::GameObject*)> onEnemyAppear;

    // Enemies it still has to release.
    int realLeftEnemyAmount() const { return _realLeftEnemyAmount; }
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
    std::vector<std::function<bool()>> _outActiveConditions;
};
