/*
 * Starts the sound, if one is set, then creates each effect in list order.
 */
#include "framework/effect/GameShootEffect.h"

namespace Game {

void GameShootEffect::Play()
{
    if (Engine::AudioSource* audio = shootAudio.get()) {
        audio->Play();
    }
    for (GameEffectSpace& effect : shootEffects) {
        effect.CreateEffect();
    }
}

} // namespace Game
