#pragma once
// The component on every spawned hero object: binds the hero's battle record to the object.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "hero/body/LogicPlayer.h"

namespace Game {

class PlayerCtrl : public Engine::Component {
    QV_COMPONENT(PlayerCtrl, Engine::Component, "Game.PlayerCtrl")

public:
    LogicPlayer logic;
};

} // namespace Game
