#pragma once
// An owned equipment piece. Id 0 marks an empty slot or a destroyed piece.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <cstdint>

namespace Game {

class EquipData {
    QV_TYPE_NAME("Game.EquipData")

public:
    int32_t id = 0;
    int32_t tmplId = 0;
    int32_t quality = 0;
    int32_t level = 0;

    QV_JSON(EquipData, id, tmplId, quality, level)
};

} // namespace Game
