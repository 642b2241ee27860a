#pragma once
// A group of effects played together with one sound at a transform the caller gives.
#include "engine/audio/AudioSource.h"
#include "framework/effect/GameEffectOutSpace.h"

#include <vector>

namespace Game {

class GamePlayEffect {
public:
    std::vector<GameEffectOutSpace> shootEffects;
    Engine::Ref<Engine::AudioSource> shootAudio;
    QV_JSON(GamePlayEffect, shootEffects, shootAudio)

    virtual ~GamePlayEffect() = default;
    virtual void Play(Engine::Transform* playTransform);
};

} // namespace Game
