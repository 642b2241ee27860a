/*
 * Declares the entry component: its node is shown or hidden on enable, with no polling, and a
 * click opens the popup built from viewPrefab.
 */
#pragma once
// The patrol entry of the main page.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class PatrolShortView : public Engine::Component {
    QV_COMPONENT(PatrolShortView, Engine::Component, "Game.PatrolShortView")
    QV_FIELDS(nodeShow, viewPrefab)

public:
    Engine::Ref<Engine::RectTransform> nodeShow;
    Engine::Ref<Engine::GameObject> viewPrefab;

    void OnClick();
    void OnEnable() override;
};

} // namespace Game
