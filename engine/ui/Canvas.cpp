/*
 * Finds the outermost canvas of a tree and keeps its rectangle matched to the screen. Awake makes
 * sure there is a RectTransform to size; OnEnable and Update both run the fit, so a new screen
 * size is picked up at the next update. World-space and nested canvases are left alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDriver.h"

namespace Engine {

QV_REGISTER_TYPE(Canvas)

Canvas* Canvas::rootCanvas() const
{
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first find, so the last canvas met wins: with
    // canvases nested A > B > C, C gets A.
    for (const GameObject* o = gameObject()->parentObject(); o != nullptr; o = o->parentObject()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

void Canvas::Awake()
{
    // Touches reach widgets once there are widgets to reach.
    static bool touchesHooked = false;
    // The flag is shared by all canvases: a second hook would dispatch the touches twice a frame.
    if (!touchesHooked) {
        touchesHooked = true;
        Runtime::AddHook(HookPhase::FrameStart, [] { UiDriver::DispatchTouches(); });
    }
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) {
        gameObject()->AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() { FitScreen(); }
void Canvas::Update() { FitScreen(); }

void Canvas::FitScreen()
{
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
        return;
    }
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) {
        return;
    }
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // This runs every update, so a rectangle that already fits is not written again.
    if (rt->sizeDelta() == screen && rt->anchorMin() == Vector2(0.5f) && rt->anchorMax() == Vector2(0.5f) &&
        rt->pivot() == Vector2(0.5f) && rt->localPosition() == Math::kZero) {
        return;
    }
    rt->SetAnchorMin(Vector2(0.5f));
    rt->SetAnchorMax(Vector2(0.5f));
    rt->SetPivot(Vector2(0.5f));
    rt->SetSizeDelta(screen);
    rt->SetLocalPosition(Math::kZero);
    rt->SetLocalScale(Math::kOne);
    rt->SetLocalRotation(Math::Identity());
}

} // namespace Engine
