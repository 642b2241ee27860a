#pragma once
// The one shared busy indicator, shown while an operation runs, with an optional time-out. In the
// main scene it opens as the view stack's popup "StageBusy"; elsewhere under the main canvas.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include <functional>

namespace Game {

class StageBusy : public Engine::Component {
    QV_COMPONENT(StageBusy, Engine::Component, "Game.StageBusy")
    QV_FIELDS(autoCloseTime)

public:
    using Action = std::function<void()>;
    static constexpr const char* PrefabPath = "Stage/StageBusy";
    static constexpr const char* ViewName = "StageBusy";

    // Unscaled seconds until the time-out; 0 or less waits for CloseBusy.
    float autoCloseTime = 0.0f;

    // Ignored while an indicator is shown (its time-out action stays the first one's).
    static void ShowBusy(Action autoCloseFunc);
    // Closes the shown indicator without running its time-out action.
    static void CloseBusy();
    static bool IsShown() { return staticViewInst.get() != nullptr; }

    // For a button of the template.
    void DoClose();
    void Update() override;

private:
    static inline Engine::Ref<Engine::GameObject> staticViewInst;
    Action _autoCloseFunc;
    Action _closeFunc;
    float _autoCloseTick = 0.0f;
};

} // namespace Game
