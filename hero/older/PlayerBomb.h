#pragma once
// A test control of the older heroes: letting go of "Fire1" pushes every enemy within 10 units
// away and hurts it, the more the nearer it stood.
#include "enemy/registry/EnemyController.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <array>

namespace Engine {
class Collider;
} // namespace Engine

class PlayerBomb : public Engine::Component {
    QV_COMPONENT(PlayerBomb, Engine::Component, "PlayerBomb")

public:
    // No code sets it: only content can.
    Engine::Ref<EnemyController> _controller;
    int mask = 0;
    QV_FIELDS(_controller, mask)

    void Update() override;

private:
    void _bomb(EnemyController& controller);

    std::array<Engine::Collider*, 64> _hits{};
    bool _loggedNoController = false;
};
