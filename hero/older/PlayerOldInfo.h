#pragma once
// The battle record of an older hero object: a float health of its own, filled to the maximum
// the first time it is read.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <memory>
#include <vector>

namespace Skill {
class Skill;
} // namespace Skill

class PlayerOldInfo {
    QV_TYPE_NAME("PlayerOldInfo")

public:
    float maxHealth = 100.0f;
    float attack = 10.0f;
    int tmplId = 0;
    std::vector<std::shared_ptr<Skill::Skill>> skills;
    int playerId = 0;
    Engine::Ref<Engine::GameObject> player;
    float health = 100.0f;
    bool isInitialized = false;
    QV_JSON(PlayerOldInfo, maxHealth, attack, tmplId, playerId, player, health, isInitialized)

    // Once: health = maxHealth.
    void Initialize();
    bool IsAlive();
};
