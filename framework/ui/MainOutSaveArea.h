#pragma once
// Turns an element in the lower or upper half into the strip under or above the device's safe
// area (its horizontal anchors stay), once on creation; an element across the middle stays.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class MainOutSaveArea : public Engine::Component {
    QV_COMPONENT(MainOutSaveArea, Engine::Component, "Game.MainOutSaveArea")

public:
    void Awake() override;
};

} // namespace Game
