/*
 * Collects the particle systems of the object and its children once in Awake, then polls them each
 * frame.
 */
#include "framework/effect/AutoDestroyParticle.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <algorithm>

QV_REGISTER_TYPE(AutoDestroyParticle)

void AutoDestroyParticle::Awake()
{
    std::vector<Engine::ParticleSystem*> found;
    gameObject()->GetComponentsInChildren(found);
    for (Engine::ParticleSystem* ps : found) {
        _particles.emplace_back(ps);
    }
}

void AutoDestroyParticle::Update()
{
    // A destroyed system counts as not playing, and with no systems at all the object goes on its
    // first update.
    const bool playing = std::any_of(_particles.begin(), _particles.end(),
        [](const Engine::Ref<Engine::ParticleSystem>& ps) { return ps && ps->isPlaying(); });
    if (!playing) {
        Engine::Destroy(gameObject());
    }
}
