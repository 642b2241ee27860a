#pragma once
// The battle scene's enemy registry. Only its single damage entry is here so far, with the damage
// reduction and the group effect of the enemy's buffs; the registry comes with the enemies.
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "framework/core/GameSingleton.h"

class EnemyController : public GameSingleton::SingletonBehaviour<EnemyController> {
    QV_COMPONENT(EnemyController, GameSingleton::SingletonBehaviour<EnemyController>, "EnemyController")

public:
    // style: bit 1 critical, bit 2 super-critical; accuracy is not used; killer may be null.
    static void OnEnemyDamage(Engine::GameObject* enemy, float damage, int accuracy, int style, Engine::GameObject* killer);
};
