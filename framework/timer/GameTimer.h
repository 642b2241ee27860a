#pragma once
// The logic timer of a run: the run state owns one and drives it from the logic clock.
#include "engine/TypeName.h"
#include "framework/timer/TimerBase.h"

namespace Game {

class GameTimer : public Utility::TimerBase {
    QV_TYPE_NAME("Game.GameTimer")
};

} // namespace Game
