/*
 * A hit during playback either returns early or stops the source first, so that Play begins anew.
 */
#include "enemy/effect/HurtAudio.h"

QV_REGISTER_TYPE(Game::HurtAudio)

namespace Game {

void HurtAudio::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    Engine::AudioSource* audio = hurtAudio.get();
    if (audio == nullptr) {
        return;
    }
    if (audio->isPlaying()) {
        if (hasExitTime) {
            return;
        }
        audio->Stop();
    }
    audio->Play();
}

} // namespace Game
