#pragma once
// An enemy spawner. Only what the drop preparation reads is here so far; spawning comes with
// the enemies.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

class EnemySpawn : public Engine::Component {
    QV_COMPONENT(EnemySpawn, Engine::Component, "EnemySpawn")
    QV_FIELDS(enemyAmount, enemyPrefab)

public:
    // How many enemies it brings.
    int enemyAmount = 0;
    // The enemy's object template.
    Engine::Ref<Engine::GameObject> enemyPrefab;
};
