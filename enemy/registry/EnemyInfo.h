#pragma once
// The per-enemy record held by its brain; its tuning values come from the enemy's template. Only
// what the buffs read is here so far; the rest comes with the enemies.
#include "engine/Json.h"

struct EnemyInfo {
    float maxHealth = 100.0f;
    float health = 100.0f;
    // The registry key; 0 while never registered.
    int enemyId = 0;

    QV_JSON(EnemyInfo, maxHealth, health, enemyId)
};
