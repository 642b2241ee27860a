#pragma once
// A test control of the older heroes: the movement axes move the object on the ground plane.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class PlayerMove : public Engine::Component {
    QV_COMPONENT(PlayerMove, Engine::Component, "PlayerMove")

public:
    float speed = 0.5f;
    QV_FIELDS(speed)

    void Update() override;
};
