/*
 * Maps one element's anchors from the whole canvas into the safe area when it awakes, using sizes
 * measured by MainCanvas.
 */
#include "framework/ui/MainSaveArea.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"

namespace Game {

QV_REGISTER_TYPE(MainSaveArea)

void MainSaveArea::Awake()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const Engine::Vector2 total = MainCanvas::GetUITotalSize(nullptr);
    if (rect == nullptr || total.x == 0.0f || total.y == 0.0f) {
        return;
    }
    const Engine::Rect safe = MainCanvas::GetUISaveArea(nullptr);
    const Engine::Vector2 min = rect->anchorMin();
    const Engine::Vector2 max = rect->anchorMax();
    // With total.x 1000, safe.x 50 and safe.width 900, anchors 0 and 1 become 0.05 and 0.95; a
    // second pass would shrink them again.
    rect->SetAnchorMin(Engine::Vector2(
        (safe.x + min.x * safe.width) / total.x, (safe.y + min.y * safe.height) / total.y));
    rect->SetAnchorMax(Engine::Vector2(
        (safe.x + max.x * safe.width) / total.x, (safe.y + max.y * safe.height) / total.y));
}

} // namespace Game
