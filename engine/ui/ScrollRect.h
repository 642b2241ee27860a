#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags or by its normalized
// positions (0 shows the content's left or bottom edge, 1 its right or top edge). The drag
// handlers are virtual so that pagers built on it can call or replace them.
#include "engine/Resources.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    QV_COMPONENT(ScrollRect, Component, "Engine.ScrollRect")

public:
    Ref<RectTransform> content;
    // Absent means the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    QV_FIELDS(content, viewport, horizontal, vertical)

    Event<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vector2(0.0f); }
    bool dragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    struct Span {
        float viewMin = 0, viewSize = 0, contentMin = 0, contentSize = 0;
    };
    // The content's and the viewport's extent along an axis, in the viewport's space.
    Span Measure(int axis) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // Moves the content by an amount given in the viewport's space.
    void MoveContent(const Vector2& viewDelta);
    // The nearest parent that takes drags, for a drag across the list's only axis.
    GameObject* DragTakerAbove() const;

    bool _dragging = false;
    // The drag of the finger now down was handed to this parent.
    Ref<GameObject> _handedTo;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    Vector2 _velocity{0.0f};
};

} // namespace Engine
