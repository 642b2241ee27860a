#pragma once
// Marks an object as a body the physics world may push (explosions look for it). Bodies are
// kinematic here: nothing simulates them; game code moves them through their transforms.
#include "engine/Component.h"

namespace Engine {

class Rigidbody : public Component {
    QV_COMPONENT(Rigidbody, Component, "Engine.Rigidbody")

public:
    bool isKinematic = true;
    QV_FIELDS(isKinematic)
};

} // namespace Engine
