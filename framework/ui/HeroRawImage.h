#pragma once
// The component on a hero screen's picture element: asks the shared preview for a hero and
// turns it with a horizontal drag.
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

class HeroRawImage : public Engine::Component, public Engine::IDragHandler {
    QV_COMPONENT(HeroRawImage, Engine::Component, "HeroRawImage")

public:
    // Degrees per pixel of horizontal drag.
    float anglePerPixel = 0.0f;
    QV_FIELDS(anglePerPixel)

    void ShowPlayer(int heroTmplId);
    void OnDrag(Engine::PointerEventData& e) override;
    void OnDisable() override;
};
