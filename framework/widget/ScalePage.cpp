/*
 * Recomputes the page's scale each frame from its own and its parent's anchored x, whose sum is
 * pageWidth / 2 in the middle.
 */
#include "framework/widget/ScalePage.h"

#include <algorithm>
#include <cmath>

QV_REGISTER_TYPE(ScalePage)

void ScalePage::Awake()
{
    _rect.Reset(dynamic_cast<Engine::RectTransform*>(transform()));
    _parentRect.Reset(dynamic_cast<Engine::RectTransform*>(transform()->parent()));
}

void ScalePage::Update()
{
    const Engine::RectTransform* own = _rect.get();
    const Engine::RectTransform* parent = _parentRect.get();
    if (own == nullptr || parent == nullptr || pageWidth <= 0.0f) {
        return;
    }
    const float d = std::fabs(own->anchoredPosition().x + parent->anchoredPosition().x - pageWidth / 2.0f);
    // For width 1000 and minScale 0.8, an offset of 245 gives scale 0.9, and 490 or more gives
    // 0.8.
    const float t = std::clamp(d / (0.49f * pageWidth), 0.0f, 1.0f);
    const float s = 1.0f + (minScale - 1.0f) * t;
    transform()->SetLocalScale(Engine::Vector3(s, s, 1.0f));
}
