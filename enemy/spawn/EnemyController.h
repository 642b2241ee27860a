#pragma once
// The battle scene's enemy registry. What the battle flow reads of it is here: the enemies
// alive or announced, and the binding of spawners. Damage, appearance and death come with the
// enemies.
#include "engine/GameObject.h"
#include "framework/core/GameSingleton.h"

#include <vector>

class EnemySpawn;

class EnemyController : public GameSingleton::SingletonBehaviour<EnemyController> {
    QV_COMPONENT(EnemyController, GameSingleton::SingletonBehaviour<EnemyController>, "EnemyController")

public:
    // Enemies still to be defeated in the scene.
    int enemyAmountLeft = 0;

    // Registered enemies plus enemies announced but not yet appeared.
    int enemyAmountActive() const;

    // Binds a spawner and counts its enemies.
    void AddExtraEnemySpawn(EnemySpawn* spawn);

    // An enemy entering the registry, and leaving it at its death.
    void RegisterEnemy(Engine::GameObject* enemy);
    void UnregisterEnemy(Engine::GameObject* enemy);
    // Enemies whose appearance is under way count as active until they register.
    void AnnounceEnemy() { ++_announcedAmount; }

    const std::vector<Engine::Ref<EnemySpawn>>& spawns() const { return _spawns; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _enemies;
    std::vector<Engine::Ref<EnemySpawn>> _spawns;
    int _announcedAmount = 0;
};
