#pragma once
// A drop point of a drop list: one draw decides whether its pickup templates appear at its
// place. While each one is created the list's generator is the active one, so what the pickup
// seeds at creation comes from the list.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class GameRandom;

class DropInfo {
    QV_TYPE_NAME("Game.DropInfo")

public:
    virtual ~DropInfo() = default;

    // Out of 100000000.
    int probability = 0;
    Engine::Ref<Engine::Transform> dropTransform;
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> prefabs;

    // Exactly one draw whether or not it drops; the run generator when subRand is absent.
    virtual void DoDrop(const std::shared_ptr<GameRandom>& subRand);

    QV_JSON(DropInfo, probability, dropTransform, prefabs)
};

} // namespace Game
