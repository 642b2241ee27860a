#pragma once
// The curtain that covers a scene change: it fades in over scaled time, blocking input from the
// first moment, and runs the change once it is opaque. The next scene replaces it.
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SingletonBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

class SceneSwitch : public Utility::SingletonBehaviour<SceneSwitch> {
    QV_COMPONENT(SceneSwitch, Utility::SingletonBehaviour<SceneSwitch>, "Game.SceneSwitch")

public:
    // True when the change is done with.
    using ReadyFunc = std::function<bool()>;

    // Seconds of scaled time.
    float switchTime = 5.0f;
    QV_FIELDS(switchTime)

    // Loads the scene through the scene service once the curtain is opaque.
    static void TempDoSwitch(const std::string& nextSceneName);
    // Without a curtain in the loaded scenes the action runs at once.
    static void TempDoSwitch(std::function<void()> compFunc);

    // A new switch drops the action of one still running and starts the fade again.
    void DoSwitch(ReadyFunc readyFunc);

    bool isSwitching() const { return _timeTick >= 0.0f; }

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGrp;
    ReadyFunc _readyFunc;
    float _timeTick = -1.0f;
    // Counts DoSwitch calls.
    uint32_t _switchCount = 0;
};

} // namespace Game
