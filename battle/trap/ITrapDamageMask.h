#pragma once
// Cuts a trap's damage box in place before the trap looks for targets in it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Game {

class ITrapDamageMask : public Engine::Component {
    QV_COMPONENT(ITrapDamageMask, Engine::Component, "Game.ITrapDamageMask")

public:
    virtual void ApplyMask(Engine::Vector3& worldPos, Engine::Quaternion& worldRot, Engine::Vector3& worldHalf) = 0;
};

} // namespace Game
