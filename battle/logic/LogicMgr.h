#pragma once
// The battle's logic clock: turns physics-step milliseconds into logic frames of 17 ms. Its
// counters live in the run state, so logic time keeps rising across stages and runs.
#include "engine/Event.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

namespace Game {

class LogicMgr : public Utility::Singleton<LogicMgr> {
    QV_TYPE_NAME("Game.LogicMgr")

public:
    Engine::Event<> logicBegan;
    // Once per logic frame; the run state's timer is its first handler.
    Engine::Event<> logicUpdate;

    void DoLogicBegan();
    void DoLogicEnd();
    // Once per physics step with the step's engine milliseconds.
    void DoFixedUpdate(int timeDelta);

    bool IsLogicInited() const { return _logicInited; }

private:
    bool _logicInited = false;
};

} // namespace Game
