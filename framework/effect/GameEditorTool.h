#pragma once
// Marks an object for editor tooling; does nothing at run time.
#include "engine/Component.h"

namespace Game {

class GameEditorTool : public Engine::Component {
    QV_COMPONENT(GameEditorTool, Engine::Component, "Game.GameEditorTool")
};

} // namespace Game
