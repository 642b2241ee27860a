#pragma once
// A drop list held by an enemy (rolled when it dies), a room (when it is cleared) or a chest
// (when it opens). Each list draws from its own generator, taken from the run generator when
// the stage's room scene starts.
#include "battle/drop/DropInfo.h"
#include "battle/drop/ExtraDropInfo.h"
#include "engine/Json.h"
#include "engine/KeptAllocator.h"
#include "engine/TypeName.h"

#include <memory>
#include <vector>

namespace Game {

class GameRandom;

class DropInfoArray {
    QV_TYPE_NAME("Game.DropInfoArray")

public:
    virtual ~DropInfoArray() = default;

    // In roll order: every drop point, then every extra-drop entry. Kept storage: every monster
    // and chest copies its lists when it is made.
    std::vector<DropInfo, Engine::KeptAllocator<DropInfo>> drops;
    std::vector<ExtraDropInfo, Engine::KeptAllocator<ExtraDropInfo>> extraDrops;
    std::shared_ptr<GameRandom> subRand;

    // Rolls every drop point in order with subRand.
    virtual void DoDrop();

    QV_JSON(DropInfoArray, drops, extraDrops)
};

} // namespace Game
