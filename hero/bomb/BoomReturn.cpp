/*
 * Gathers the particle systems once, restarts them on every enable and polls them each frame.
 */
#include "hero/bomb/BoomReturn.h"

#include "engine/GameObject.h"
#include "framework/pool/GameObjectPool.h"

QV_REGISTER_TYPE(BoomReturn)

void BoomReturn::Awake()
{
    std::vector<Engine::ParticleSystem*> found;
    gameObject()->GetComponentsInChildren(found, true);
    _particles.assign(found.begin(), found.end());
}

void BoomReturn::OnEnable()
{
    // Whoever forbids the automatic start must start a particle system before the next Update, or
    // the object goes back at once.
    if (forbidAutoPlay) {
        return;
    }
    for (const auto& particle : _particles) {
        if (Engine::ParticleSystem* p = particle.get()) {
            p->Play(false);
        }
    }
}

void BoomReturn::Update()
{
    // One playing system is enough to keep the object; with none at all it is returned on the
    // first Update.
    for (const auto& particle : _particles) {
        if (const Engine::ParticleSystem* p = particle.get(); p != nullptr && p->isPlaying()) {
            return;
        }
    }
    Utility::GameObjectPool::Return(gameObject());
}
