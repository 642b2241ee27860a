#pragma once
// The curtain of a scene just entered: it fades away over scaled time from the first frame and
// then lets input through.
#include "engine/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {

class SceneEnter : public Engine::Component {
    QV_COMPONENT(SceneEnter, Engine::Component, "Game.SceneEnter")

public:
    // Seconds of scaled time.
    float enterTime = 5.0f;
    // End the fade at once.
    bool isSkip = false;
    QV_FIELDS(enterTime, isSkip)

    bool isFinished() const { return _timeTick < 0.0f; }

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGrp;
    float _timeTick = 0.0f;
};

} // namespace Game
