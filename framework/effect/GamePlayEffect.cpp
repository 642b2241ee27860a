/*
 * Starts the group's sound, if one is set, then gives each effect the caller's transform before
 * creating it.
 */
#include "framework/effect/GamePlayEffect.h"

namespace Game {

void GamePlayEffect::Play(Engine::Transform* playTransform)
{
    if (Engine::AudioSource* audio = shootAudio.get()) {
        audio->Play();
    }
    for (GameEffectOutSpace& effect : shootEffects) {
        effect.SetPlayTransform(playTransform);
        effect.CreateEffect();
    }
}

} // namespace Game
