#include "battle/logic/LogicMgr.h"

#include "framework/run/GameLogicGlobal.h"
#include "framework/container/Int32.h"
#include "engine/Log.h"

#include <exception>
#include <string>

namespace Game {

void LogicMgr::DoLogicBegan()
{
    logicBegan.Invoke();
    _logicInited = true;
}

namespace {
// A failing handler ends this frame's dispatch only; later logic frames of the step still run.
void RaiseGuarded(Engine::Event<>& logicUpdate)
{
    try {
        logicUpdate.Invoke();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("logicUpdate failed: ") + e.what());
    } catch (...) {
        Engine::Debug::LogError("logicUpdate failed");
    }
}
} // namespace

void LogicMgr::DoLogicEnd() { _logicInited = false; }

void LogicMgr::DoFixedUpdate(int timeDelta)
{
    if (!_logicInited) {
        return;
    }
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const int scaled = Utility::WrapMul(timeDelta, g.playSpeed);
    // Less than one logic millisecond is dropped, not carried over.
    if (scaled < 1000) {
        return;
    }
    int advance = scaled / 1000;
    while (true) {
        const int next = Utility::WrapAdd(Utility::WrapMul(g.frameCount, GameLogicGlobal::frameTime), GameLogicGlobal::frameTime);
        const int reached = Utility::WrapAdd(g.timeCount, advance);
        if (reached < next) {
            g.timeCount = reached;
            return;
        }
        // Handlers see the logic time exactly at the frame boundary.
        g.frameCount = Utility::WrapAdd(g.frameCount, 1);
        g.timeCount = next;
        RaiseGuarded(logicUpdate);
        advance = Utility::WrapSub(reached, next);
        if (advance <= 0) {
            return;
        }
    }
}

} // namespace Game
