#pragma once
// A sound on each hit; with an exit time a playing sound is left to finish.
#include "enemy/effect/EnemyHurtEffect.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"

namespace Game {

class HurtAudio : public EnemyHurtEffect {
    QV_COMPONENT(HurtAudio, EnemyHurtEffect, "Game.HurtAudio")
    QV_FIELDS(hurtAudio, hasExitTime)

public:
    Engine::Ref<Engine::AudioSource> hurtAudio;
    bool hasExitTime = false;

    void OnHurt(Engine::GameObject* enemy) override;
};

} // namespace Game
