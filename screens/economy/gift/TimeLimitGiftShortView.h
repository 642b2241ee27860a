#pragma once
// The time-limited gift entry of the main page, shown while any gift is open.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class TimeLimitGiftShortView : public Engine::Component {
    QV_COMPONENT(TimeLimitGiftShortView, Engine::Component, "Game.TimeLimitGiftShortView")
    QV_FIELDS(nodeShow, viewPrefab)

public:
    Engine::Ref<Engine::RectTransform> nodeShow;
    Engine::Ref<Engine::GameObject> viewPrefab;

    void OnClick();
    void Update() override;

private:
    float _activeCheckTick = 0.0f;
};

} // namespace Game
