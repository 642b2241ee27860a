#pragma once
// Calls back after a delay of real (unscaled) time, so it runs on while the game is paused. The
// count goes on only while the object is active; when the object goes first, the callback is
// told so (true). A callback is called at most once; arming again replaces one still pending.
#include "engine/Component.h"
#include "engine/InplaceFunction.h"

namespace Utility {

class GameUnscaledCallback : public Engine::Component {
    QV_COMPONENT(GameUnscaledCallback, Engine::Component, "Utility.GameUnscaledCallback")

public:
    // The argument: the object was destroyed before the time ran out. Inline: effects and
    // bullets arm one in battle frames.
    using Callback = Engine::InplaceFunction<void(bool), 64>;

    float timeLeftTick = 0.0f;

    // The object's component, added when missing.
    static GameUnscaledCallback* DelayCallback(Engine::GameObject* obj, float time, Callback callback);

    bool HasPending() const { return static_cast<bool>(_callback); }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void _callBack(bool destroyed);

    Callback _callback;
};

} // namespace Utility
