#pragma once
// The curtain that closes over a scene before it is replaced: it fades in on scaled frame time
// and, once opaque, runs the action that changes the scene. Without a curtain in the scene the
// action runs at once.
#include "engine/ui/CanvasGroup.h"
#include "framework/core/SingletonBehaviour.h"

#include <functional>
#include <string>

namespace Game {

class SceneSwitch : public Utility::SingletonBehaviour<SceneSwitch> {
    QV_COMPONENT(SceneSwitch, Utility::SingletonBehaviour<SceneSwitch>, "Game.SceneSwitch")
    QV_FIELDS(switchTime)

public:
    // Seconds of scaled time the fade takes.
    float switchTime = 5.0f;

    // Loads the scene through the scene service once the curtain is closed.
    static void TempDoSwitch(const std::string& nextSceneName);
    static void TempDoSwitch(std::function<void()> compFunc);

    // A switch already running starts over with the new action; the earlier one is dropped.
    void DoSwitch(std::function<bool()> readyFunc);

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGrp;
    std::function<bool()> _readyFunc;
    // -1 while idle.
    float _timeTick = -1.0f;
};

} // namespace Game
