#pragma once
// On an effect template: destroys its object once none of its particle systems plays.
#include "engine/Component.h"
#include "engine/fx/ParticleSystem.h"

#include <vector>

class AutoDestroyParticle : public Engine::Component {
    QV_COMPONENT(AutoDestroyParticle, Engine::Component, "AutoDestroyParticle")

public:
    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
};
