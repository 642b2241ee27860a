#pragma once
// Re-expresses the element's anchors, laid out against the whole canvas, against the device's
// safe area, once on creation.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class MainSaveArea : public Engine::Component {
    QV_COMPONENT(MainSaveArea, Engine::Component, "Game.MainSaveArea")

public:
    void Awake() override;
};

} // namespace Game
