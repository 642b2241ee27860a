#pragma once
// One key of a trap's timed sequence: its pose at the key and the damage box of the time leading
// up to it.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "framework/effect/GameShootEffect.h"

namespace Game {

class TrapInfo {
    QV_TYPE_NAME("Game.TrapInfo")

public:
    // The segment leading up to this key hurts.
    bool isActive = false;
    // Offset from the trap's starting local position, and rotation after its starting rotation.
    Engine::Vector3 position{0.0f};
    Engine::Vector3 rotation{0.0f};
    // Per hit, before the stage's enhancement.
    int damage = 1;
    // Share of the damage enemies take; not above 0: enemies are not hit.
    float enemyDamageRatio = 0.0f;
    // 0 or less: no cool-down.
    int damageCoolDownKey = 1;
    // Logic milliseconds.
    int damageCoolDownTime = 1000;
    Engine::Vector3 damagePosition{0.0f};
    Engine::Vector3 damageRotation{0.0f};
    Engine::Vector3 damageHalfExtents{0.0f};
    // Milliseconds from the start of a cycle; keys come in ascending time.
    int keyTime = 0;
    GameShootEffect effects;

    QV_JSON(TrapInfo, isActive, position, rotation, damage, enemyDamageRatio, damageCoolDownKey, damageCoolDownTime,
        damagePosition, damageRotation, damageHalfExtents, keyTime, effects)
};

} // namespace Game
