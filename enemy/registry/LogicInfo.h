#pragma once
// The record a unit hands to its logic actions.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Game {

class LogicInfo {
public:
    virtual ~LogicInfo() = default;

    // The unit's root object, set by its brain.
    Engine::Ref<Engine::GameObject> gameObject;
    // A parameter for the action being entered.
    float floatParam = 0.0f;
};

} // namespace Game
