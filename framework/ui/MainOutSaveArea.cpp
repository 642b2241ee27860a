/*
 * Pins one element's vertical anchors to the strip beside the safe area when it awakes, using
 * sizes measured by MainCanvas.
 */
#include "framework/ui/MainOutSaveArea.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"

namespace Game {

QV_REGISTER_TYPE(MainOutSaveArea)

void MainOutSaveArea::Awake()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const Engine::Vector2 total = MainCanvas::GetUITotalSize(nullptr);
    if (rect == nullptr || total.x == 0.0f || total.y == 0.0f) {
        return;
    }
    const Engine::Rect safe = MainCanvas::GetUISaveArea(nullptr);
    Engine::Vector2 min = rect->anchorMin();
    Engine::Vector2 max = rect->anchorMax();
    // With total.y 2000, safe.y 100 and safe.height 1800, the lower strip spans 0 to 0.05 and the
    // upper one 0.95 to 1.
    if (max.y < 0.5f) {
        min.y = 0.0f;
        max.y = safe.y / total.y;
    } else if (min.y > 0.5f) {
        min.y = (safe.y + safe.height) / total.y;
        max.y = 1.0f;
    } else {
        return;
    }
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

} // namespace Game
