#pragma once
// The sign-in entry of the main page, shown while a sign-in table is left.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class DailySignShortView : public Engine::Component {
    QV_COMPONENT(DailySignShortView, Engine::Component, "Game.DailySignShortView")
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
