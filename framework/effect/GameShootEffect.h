#pragma once
// A group of effects placed at their own transforms, played together with one sound.
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameEffectSpace.h"

#include <vector>

namespace Game {

class GameShootEffect {
public:
    std::vector<GameEffectSpace> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    QV_JSON(GameShootEffect, shootEffects, shootAudio)

    virtual ~GameShootEffect() = default;
    virtual void Play();
};

} // namespace Game
