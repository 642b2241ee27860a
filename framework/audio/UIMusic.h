#pragma once
// Declares a background music with a priority to the music player while it is enabled.
#include "engine/Component.h"
#include "framework/audio/MgrMusic.h"

namespace Game {

class UIMusic : public Engine::Component {
    QV_COMPONENT(UIMusic, Engine::Component, "Game.UIMusic")

public:
    MgrMusic::MusicInfo musicInfo;
    QV_FIELDS(musicInfo)

    void OnEnable() override;
    void OnDisable() override;

private:
    MgrMusic::MusicPtr _declared;
};

} // namespace Game
