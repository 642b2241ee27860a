#pragma once
// A floating power-up or power-down text over the hero detail; it removes itself after its time.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Game {

class HeroFloatStr : public Engine::Component {
    QV_COMPONENT(HeroFloatStr, Engine::Component, "Game.HeroFloatStr")
    QV_FIELDS(txtStr, lastTime)

public:
    Engine::Ref<Engine::Graphic> txtStr;
    float lastTime = 1.0f;

    void DoShow(const std::string& str);
    void OnEnable() override;
    void FixedUpdate() override;

private:
    float _timeCount = 0.0f;
};

} // namespace Game
