#pragma once
// The squad MP gauge of a battle scene. Only the entry the squad controller calls is here; the
// gauge, its fill from hero attacks and the forced MP attacks come with the battle displays.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Game {

class GlobalMp : public Engine::Component {
    QV_COMPONENT(GlobalMp, Engine::Component, "Game.GlobalMp")

public:
    // Spends a full gauge on the squad's MP attacks; false while the gauge is not full.
    bool TryUseMp() { return false; }
};

} // namespace Game
