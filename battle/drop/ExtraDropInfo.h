#pragma once
// A drop point: one entry of a drop list that rolls a template of the chapter's shared drop
// container, spawns the object template of each leaf that names one, adds the other leaves to
// the run loot, and gives the forced stage drops their event.
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

#include <memory>

namespace Game {

class GameRandom;

class ExtraDropInfo {
    QV_TYPE_NAME("Game.ExtraDropInfo")

public:
    virtual ~ExtraDropInfo() = default;

    // Where spawned drops appear.
    Engine::Ref<Engine::Transform> dropTransform;
    int extraId = 0;

    // Rolls with the drop list's generator (the run generator when absent).
    virtual void DoDrop(const std::shared_ptr<GameRandom>& subRand);

    QV_JSON(ExtraDropInfo, dropTransform, extraId)

private:
    void _doDrop(int dropId, const std::shared_ptr<GameRandom>& subRand);
};

} // namespace Game
