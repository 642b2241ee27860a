#pragma once
// A movement hint while its conditions hold: the press hint while the player does not touch the
// control, the release hint while they do; once shown it stays up for a minimum real time.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace Game {

class GuideControl : public MissionObject {
    QV_COMPONENT(GuideControl, MissionObject, "Game.GuideControl")
    QV_FIELDS(hintPress, hintRelease, minDuration)

public:
    enum class State { Hided = 0, Shown = 1, WaitHide = 2 };

    Engine::Ref<Engine::Graphic> hintPress;
    Engine::Ref<Engine::Graphic> hintRelease;
    // Seconds of real time.
    float minDuration = 0.0f;

    void Awake() override;
    void OnTriggered() override;
    void OnTriggerReset() override;
    void Update() override;

    State state() const { return _state; }

private:
    void _refresh();
    void _hide();

    // Real time since start-up at which the hint was shown.
    float _timer = 0.0f;
    State _state = State::Hided;
};

} // namespace Game
