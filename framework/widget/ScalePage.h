#pragma once
// Shrinks a page the further it is from the middle of its page view.
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

class ScalePage : public Engine::Component {
    QV_COMPONENT(ScalePage, Engine::Component, "ScalePage")

public:
    float minScale = 0.8f;
    // Set by the screen that lays out the pages (or in the template).
    float pageWidth = 0.0f;
    QV_FIELDS(minScale, pageWidth)

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::RectTransform> _parentRect;
};
