/*
 * Scrolls the content by writing its anchored position, from drags or from normalized values.
 * Measure puts content and viewport on one axis in the viewport's space; Normalized and
 * SetNormalized convert between that and a 0 to 1 position, and OnDrag uses them to keep the
 * content in bounds. A drag runs through OnBeginDrag, OnDrag and OnEndDrag in that order, and
 * _handedTo, once set, sends the rest of it to a parent.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(ScrollRect)

RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* v = viewport.get()) {
        return v;
    }
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Span ScrollRect::Measure(int axis) const
{
    Span s;
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    if (view == nullptr || c == nullptr) {
        return s;
    }
    const Rect vr = view->rect();
    s.viewMin = axis == 0 ? vr.x : vr.y;
    s.viewSize = axis == 0 ? vr.width : vr.height;
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float lo = 0.0f;
    float hi = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // Going through the world with all four corners covers content that is scaled or turned
        // relative to the view.
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        const float v = axis == 0 ? p.x : p.y;
        lo = i == 0 ? v : std::min(lo, v);
        hi = i == 0 ? v : std::max(hi, v);
    }
    s.contentMin = lo;
    s.contentSize = hi - lo;
    return s;
}

float ScrollRect::Normalized(int axis) const
{
    const Span s = Measure(axis);
    const float hidden = s.contentSize - s.viewSize;
    if (hidden <= 0.0f) {
        // Content that fits leaves no hidden length to divide by, so the answer is one of the two
        // ends.
        return s.viewMin > s.contentMin ? 1.0f : 0.0f;
    }
    // Not clamped, which OnDrag relies on to notice an overshoot. A view from -100, 200 wide, over
    // content from -250, 500 wide, gives 150 / 300 = 0.5.
    return (s.viewMin - s.contentMin) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value)
{
    const Span s = Measure(axis);
    const float hidden = s.contentSize - s.viewSize;
    // This also holds when the content fits: 100 in a view of 200 from -100 makes hidden -100, so
    // value 1 places the content at 0 to 100, against the far edge.
    const float wantedMin = s.viewMin - value * hidden;
    Vector2 delta(0.0f);
    (axis == 0 ? delta.x : delta.y) = wantedMin - s.contentMin;
    if (delta != Vector2(0.0f)) {
        MoveContent(delta);
    }
}

void ScrollRect::MoveContent(const Vector2& viewDelta)
{
    RectTransform* c = content.get();
    const RectTransform* view = viewRect();
    if (c == nullptr || view == nullptr) {
        return;
    }
    Vector3 local(viewDelta, 0.0f);
    // The anchored position is in the parent's space, so the amount is converted as a vector, free
    // of any offset, unless the viewport is that parent.
    if (const Transform* p = c->parent(); p != nullptr && p != view) {
        local = p->InverseTransformVector(view->TransformVector(local));
    }
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(local.x, local.y));
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
Vector2 ScrollRect::normalizedPosition() const { return Vector2(Normalized(0), Normalized(1)); }
void ScrollRect::SetNormalizedPosition(const Vector2& value)
{
    // Each axis that moves notifies on its own, so a listener may first hear the new x with the
    // old y.
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

GameObject* ScrollRect::DragTakerAbove() const
{
    for (GameObject* o = gameObject()->parentObject(); o != nullptr; o = o->parentObject()) {
        // An inactive or destroyed parent ends the search instead of being skipped.
        if (o->IsDestroyed() || !o->activeInHierarchy()) {
            return nullptr;
        }
        for (const auto& c : o->components()) {
            if (!c->IsDestroyed() && c->isActiveAndEnabled() &&
                (dynamic_cast<IBeginDragHandler*>(c.get()) != nullptr || dynamic_cast<IDragHandler*>(c.get()) != nullptr)) {
                return o;
            }
        }
    }
    return nullptr;
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    _handedTo = Ref<GameObject>();
    if (!isActiveAndEnabled() || !content) {
        return;
    }
    // A list that scrolls along one axis only leaves a drag across it to what holds the list
    // (a pager around a vertical list), as a finger expects on the phone.
    const float dx = std::fabs(e.delta.x);
    const float dy = std::fabs(e.delta.y);
    // A list that scrolls both ways keeps every drag, and an even diagonal (dx equal to dy) also
    // stays with the list.
    const bool across = (vertical && !horizontal && dx > dy) || (horizontal && !vertical && dy > dx);
    if (across) {
        if (GameObject* above = DragTakerAbove()) {
            _handedTo = above;
            PointerEvents::BeginDrag(above, e);
            return;
        }
    }
    _dragging = true;
    _pointerStart = e.position;
    _contentStart = content->anchoredPosition();
    _velocity = Vector2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (GameObject* above = _handedTo.get()) {
        PointerEvents::Drag(above, e);
        return;
    }
    if (!_dragging || !isActiveAndEnabled() || !content) {
        return;
    }
    Vector2 offset = e.position - _pointerStart;
    if (!horizontal) {
        offset.x = 0.0f;
    }
    if (!vertical) {
        offset.y = 0.0f;
    }
    const Vector2 before = content->anchoredPosition();
    // Counted from where the drag began, not from the last event: after an overshoot the content
    // rests at its edge until the pointer has come back as far.
    content->SetAnchoredPosition(_contentStart + offset);
    // The content stays within its bounds: it cannot be pulled past either edge, and content
    // that fits in the view sits at its start (the top, or the left edge).
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            continue;
        }
        const Span s = Measure(axis);
        if (s.contentSize - s.viewSize > 0.0f) {
            const float n = Normalized(axis);
            if (n < 0.0f || n > 1.0f) {
                SetNormalized(axis, Math::Clamp01(n));
            }
        } else {
            SetNormalized(axis, axis == 0 ? 0.0f : 1.0f);
        }
    }
    const float dt = Time::unscaledDeltaTime();
    // Measured after the bounds are applied, so pushing against an edge gives zero velocity.
    const Vector2 moved = content->anchoredPosition() - before;
    _velocity = dt > 0.0f ? moved / dt : Vector2(0.0f);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& e)
{
    if (GameObject* above = _handedTo.get()) {
        // Cleared before the call, so the hand-over is already finished while the parent's handler
        // runs.
        _handedTo = Ref<GameObject>();
        PointerEvents::EndDrag(above, e);
        return;
    }
    _handedTo = Ref<GameObject>();
    _dragging = false;
}

} // namespace Engine
