#pragma once
// A full-screen mask that locks touch input from its first frame until it is destroyed.
#include "engine/Component.h"

namespace Game {

class TouchMask : public Engine::Component {
    QV_COMPONENT(TouchMask, Engine::Component, "Game.TouchMask")

public:
    static constexpr const char* LockTag = "TouchMask";

    void Start() override;
};

} // namespace Game
