#pragma once
// An owned hero as saved in the roster; the battle record extends it.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class PlayerData {
    QV_TYPE_NAME("Game.PlayerData")

public:
    // Hero id; 0 = not owned.
    int32_t tmplId = 0;
    // Both recomputed from the template and the star at every load.
    int32_t maxHp = 0;
    int32_t attack = 10;
    int32_t star = 0;
    // Equipment id per slot (0 = empty); absent until the first piece is put on.
    std::optional<std::vector<int32_t>> equips;

    QV_JSON(PlayerData, tmplId, maxHp, attack, star, equips)
};

} // namespace Game
