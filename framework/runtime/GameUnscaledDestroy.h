#pragma once
// Destroys an object after a delay of real time, unless it goes before.
#include "framework/runtime/GameUnscaledCallback.h"

namespace Utility {

class GameUnscaledDestroy : public GameUnscaledCallback {
    QV_COMPONENT(GameUnscaledDestroy, GameUnscaledCallback, "Utility.GameUnscaledDestroy")

public:
    static void DelayDestroy(Engine::GameObject* obj, float time);
};

} // namespace Utility
