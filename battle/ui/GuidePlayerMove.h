#pragma once
// A hint removed as soon as the squad has moved.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class GuidePlayerMove : public Engine::Component {
    QV_COMPONENT(GuidePlayerMove, Engine::Component, "Game.GuidePlayerMove")

public:
    static constexpr int CheckInterval = 500;
    static constexpr float MoveDistance = 0.5f;

    void Start() override;
};

} // namespace Game
