#pragma once
// The older stage end panel: checks once a second for a cleared room (win) or a lost squad.
#include "battle/mission/TriggerCondition.h"
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>
#include <vector>

class MissionResult : public Engine::Component {
    QV_COMPONENT(MissionResult, Engine::Component, "MissionResult")
    QV_FIELDS(winImage, loseImage, winAudio, loseAudio, audioPlayer, winCondition, _resultCanvas)

public:
    Engine::Ref<Engine::CanvasGroup> winImage;
    Engine::Ref<Engine::CanvasGroup> loseImage;
    Engine::Ref<Engine::AudioClip> winAudio;
    Engine::Ref<Engine::AudioClip> loseAudio;
    Engine::Ref<Engine::AudioSource> audioPlayer;
    std::optional<std::vector<Game::TriggerCondition>> winCondition;

    void Awake() override;
    void FixedUpdate() override;
    // The panel's button: back to the main scene with the run's globals rebuilt.
    void Restart();

    bool isShow() const { return _isShow; }

private:
    void _check();
    void _show(Engine::CanvasGroup* image, Engine::AudioClip* clip);

    Engine::Ref<Engine::CanvasGroup> _resultCanvas;
    float _checkResultTimeTick = 0.0f;
    bool _isShow = false;
};
