#pragma once
// The daily gift entry of the main page, with its own dot until today's gifts were looked at.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class DailyGiftShortView : public Engine::Component {
    QV_COMPONENT(DailyGiftShortView, Engine::Component, "Game.DailyGiftShortView")
    QV_FIELDS(redDot, nodeShow, viewPrefab)

public:
    Engine::Ref<Engine::RectTransform> redDot;
    Engine::Ref<Engine::RectTransform> nodeShow;
    Engine::Ref<Engine::GameObject> viewPrefab;

    void OnClick();
    void Update() override;

private:
    float _activeCheckTick = 0.0f;
};

} // namespace Game
