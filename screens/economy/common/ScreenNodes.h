#pragma once
// Small helpers the shop and reward screens share for showing, hiding, measuring and stacking
// their nodes; every one of them accepts an absent node.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace Game::ScreenNodes {

inline void SetShown(const Engine::Component* c, bool shown)
{
    if (c != nullptr && c->gameObject()->activeSelf() != shown) {
        c->gameObject()->SetActive(shown);
    }
}

inline void SetShown(Engine::GameObject* obj, bool shown)
{
    if (obj != nullptr && obj->activeSelf() != shown) {
        obj->SetActive(shown);
    }
}

inline bool IsShown(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

inline Engine::RectTransform* RectOf(const Engine::Component* c)
{
    return c != nullptr ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

inline Engine::RectTransform* RectOf(const Engine::GameObject* obj)
{
    return obj != nullptr ? dynamic_cast<Engine::RectTransform*>(obj->transform()) : nullptr;
}

inline float HeightOf(const Engine::RectTransform* rect) { return rect != nullptr ? rect->rect().height : 0.0f; }
inline float WidthOf(const Engine::RectTransform* rect) { return rect != nullptr ? rect->rect().width : 0.0f; }

inline void SetHeight(Engine::RectTransform* rect, float height)
{
    if (rect != nullptr) {
        rect->SetSizeDelta(Engine::Vector2(rect->sizeDelta().x, height));
    }
}

inline void SetWidth(Engine::RectTransform* rect, float width)
{
    if (rect != nullptr) {
        rect->SetSizeDelta(Engine::Vector2(width, rect->sizeDelta().y));
    }
}

// Places a centre-pivoted row below the rows above it (their heights summed in `sum`) and adds
// its own height.
inline void StackFromTop(Engine::RectTransform* row, float& sum)
{
    if (row == nullptr) {
        return;
    }
    const float h = HeightOf(row);
    row->SetAnchoredPosition(Engine::Vector2(row->anchoredPosition().x, -(h * 0.5f) - sum));
    sum += h;
}

// Places a centre-pivoted cell right of the cells before it (their widths summed in `sum`).
inline void StackFromLeft(Engine::RectTransform* cell, float& sum)
{
    if (cell == nullptr) {
        return;
    }
    const float w = WidthOf(cell);
    cell->SetAnchoredPosition(Engine::Vector2(sum + w * 0.5f, 0.0f));
    sum += w;
}

// The vertical position that brings an offset y (0 or below, from the content's top) to the top
// of the view. Content not taller than its view has nowhere to scroll: the top.
inline float TopPositionFor(float contentHeight, float viewHeight, float y)
{
    const float range = contentHeight - viewHeight;
    if (range <= 0.0f) {
        return 1.0f;
    }
    const float pos = (range + y) / range;
    return pos < 1.0f ? pos : 1.0f;
}

} // namespace Game::ScreenNodes
