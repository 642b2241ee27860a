#pragma once
// The per-enemy record held by its brain; its tuning values come from the enemy's template and the
// registry keys it by enemyId.
#include "enemy/registry/LogicInfo.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "skill/buff/BuffTmplData.h"

#include <cstdint>
#include <vector>

class EnemyInfo : public Game::LogicInfo {
    QV_TYPE_NAME("EnemyInfo")

public:
    float maxHealth = 100.0f;
    float hitDamage = 10.0f;
    bool isBoss = false;
    int bossKeyId = 0;
    int touchDamage = 10;
    // Created on the enemy when it is registered.
    std::vector<Skill::BuffTmplData> bornBuffs;
    // 0 while never registered; a removed record keeps its id.
    int enemyId = 0;
    Engine::Ref<Engine::GameObject> enemy;
    float health = 100.0f;

    QV_JSON(EnemyInfo, maxHealth, hitDamage, isBoss, bossKeyId, touchDamage, bornBuffs, health)

    // A template number as the int the run computes with: saturated, and logged when out of range.
    static int32_t TemplateInt(float value, const char* field);
};
