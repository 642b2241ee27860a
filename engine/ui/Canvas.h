#pragma once
// A canvas: the root of a user-interface tree. A screen-space root canvas covers the screen: its
// rectangle is the screen's size in pixels, its pivot at the centre and at the world origin.
// A world-space canvas keeps the rectangle and placement it was given.
#include "engine/Component.h"

namespace Engine {

class RectTransform;

class Canvas : public Component {
    QV_COMPONENT(Canvas, Component, "Engine.Canvas")

public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    QV_FIELDS(renderMode, sortingOrder)

    // The outermost canvas above this one (itself when none).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    float scaleFactor() const { return 1.0f; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FitScreen();
};

} // namespace Engine
