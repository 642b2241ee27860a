#pragma once
// Companion of pooled blast visuals: plays their particles when the object is fetched and hands
// the object back to the pool once none of them plays any more.
#include "engine/Component.h"
#include "engine/fx/ParticleSystem.h"

#include <vector>

class BoomReturn : public Engine::Component {
    QV_COMPONENT(BoomReturn, Engine::Component, "BoomReturn")

public:
    bool forbidAutoPlay = false;
    QV_FIELDS(forbidAutoPlay)

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
};
