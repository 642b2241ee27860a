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

// Places a row below the rows above it (their heights summed in `sum`) and adds its own height:
// its top edge goes `sum` below its parent's top edge, whatever its pivot. The row is anchored to
// that top edge, height kept, so that it stays there when the parent's height changes after.
inline void StackFromTop(Engine::RectTransform* row, float& sum)
{
    if (row == nullptr) {
        return;
    }
    const float h = HeightOf(row);
    if (row->anchorMin().y != 1.0f || row->anchorMax().y != 1.0f) {
        row->SetAnchorMin(Engine::Vector2(row->anchorMin().x, 1.0f));
        row->SetAnchorMax(Engine::Vector2(row->anchorMax().x, 1.0f));
        SetHeight(row, h);
    }
    row->SetAnchoredPosition(Engine::Vector2(row->anchoredPosition().x, -sum - (1.0f - row->pivot().y) * h));
    sum += h;
}

// Places a cell right of the cells before it (their widths summed in `sum`): its left edge goes
// `sum` right of its parent's left edge, whatever its pivot; anchored to that edge like a row.
inline void StackFromLeft(Engine::RectTransform* cell, float& sum)
{
    if (cell == nullptr) {
        return;
    }
    const float w = WidthOf(cell);
    if (cell->anchorMin().x != 0.0f || cell->anchorMax().x != 0.0f) {
        cell->SetAnchorMin(Engine::Vector2(0.0f, cell->anchorMin().y));
        cell->SetAnchorMax(Engine::Vector2(0.0f, cell->anchorMax().y));
        SetWidth(cell, w);
    }
    cell->SetAnchoredPosition(Engine::Vector2(sum + cell->pivot().x * w, 0.0f));
    sum += w;
}

// The vertical position that brings an offset y (0 or below, from the content's top) to the top
// of the view, within the list's range: a row too near the end brings the end to the bottom.
// Content not taller than its view has nowhere to scroll: the top.
inline float TopPositionFor(float contentHeight, float viewHeight, float y)
{
    const float range = contentHeight - viewHeight;
    if (range <= 0.0f) {
        return 1.0f;
    }
    return Engine::Math::Clamp01((range + y) / range);
}

} // namespace Game::ScreenNodes
