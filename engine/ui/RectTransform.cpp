/*
 * Turns anchors, pivot, size delta and anchored position into a local position, and back again
 * after a move through the plain transform calls. Capture takes such a move in and Apply writes
 * the result out, both noting the local position that was agreed on. Setters capture the whole
 * subtree, change a value, then apply it down the tree; capturing after the change would read old
 * moves against the new rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace Engine {

QV_REGISTER_TYPE(RectTransform)

namespace {
Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) { return a + (b - a) * t; }
} // namespace

Rect RectTransform::ParentRect() const
{
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::size() const
{
    // Nothing is cached: the parent's rectangle needs its own parent's, and so on up to the first
    // parent that is not a RectTransform. A size delta of -20 with anchors 0 to 1 in a 200 wide
    // parent gives a width of 180.
    const Rect pr = ParentRect();
    return _sizeDelta + (_anchorMax - _anchorMin) * Vector2(pr.width, pr.height);
}

Rect RectTransform::rect() const
{
    const Vector2 s = size();
    return Rect{-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void RectTransform::Capture() const
{
    const Vector3 local = localPosition();
    // An unchanged local position means the anchored one still holds, even if the parent's
    // rectangle has changed since.
    if (_synced && local == _syncedLocal) {
        return;
    }
    const Rect pr = ParentRect();
    const Vector2 parentMin(pr.x, pr.y);
    const Vector2 parentSize(pr.width, pr.height);
    // The point the anchored position counts from: with a parent spanning -100 to 100, anchors 0
    // and 1 and pivot 0.25, it is -100 + 0.25 * 200 = -50.
    const Vector2 reference = parentMin + Lerp2(_anchorMin, _anchorMax, _pivot) * parentSize;
    _anchoredPosition = Vector2(local.x, local.y) - reference;
    _syncedLocal = local;
    _synced = true;
}

void RectTransform::CaptureTree() const
{
    Capture();
    for (int i = 0; i < childCount(); ++i) {
        if (const auto* child = dynamic_cast<const RectTransform*>(GetChild(i))) {
            child->CaptureTree();
        }
    }
}

void RectTransform::Apply()
{
    const Rect pr = ParentRect();
    const Vector2 parentMin(pr.x, pr.y);
    const Vector2 parentSize(pr.width, pr.height);
    const Vector2 reference = parentMin + Lerp2(_anchorMin, _anchorMax, _pivot) * parentSize;
    // Starting from the current position keeps z.
    Vector3 local = localPosition();
    local.x = reference.x + _anchoredPosition.x;
    local.y = reference.y + _anchoredPosition.y;
    SetLocalPosition(local);
    _syncedLocal = local;
    _synced = true;
    LayoutChildren();
}

void RectTransform::LayoutChildren()
{
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->Apply();
        }
    }
}

// Children keep their anchored placement while this rectangle changes under them.
template <class F>
void RectTransform::ChangeLayout(F&& change)
{
    CaptureTree();
    change();
    Apply();
}

Vector2 RectTransform::anchoredPosition() const
{
    Capture();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& v)
{
    // Apply rewrites the children's local positions too, so their own plain moves are taken in
    // first.
    CaptureTree();
    _anchoredPosition = v;
    Apply();
}

void RectTransform::SetAnchorMin(const Vector2& v)
{
    ChangeLayout([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v)
{
    ChangeLayout([&] { _anchorMax = v; });
}
void RectTransform::SetPivot(const Vector2& v)
{
    ChangeLayout([&] { _pivot = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v)
{
    ChangeLayout([&] { _sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::SetOffsetMin(const Vector2& v)
{
    ChangeLayout([&] {
        // The opposite corner stays put. Anchored 10, size delta 100 and pivot 0.5 give offsets
        // -40 and 60; asking for -20 makes delta 20, size delta 80 and anchored 20, so the upper
        // offset is still 60.
        const Vector2 delta = v - (_anchoredPosition - _sizeDelta * _pivot);
        _sizeDelta -= delta;
        _anchoredPosition += delta * (Vector2(1.0f) - _pivot);
    });
}

void RectTransform::SetOffsetMax(const Vector2& v)
{
    ChangeLayout([&] {
        const Vector2 delta = v - (_anchoredPosition + _sizeDelta * (Vector2(1.0f) - _pivot));
        _sizeDelta += delta;
        _anchoredPosition += delta * _pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value)
{
    ChangeLayout([&] {
        const Rect pr = ParentRect();
        if (axis == Axis::Horizontal) {
            // This is size() solved for the size delta: 150 in a 200 wide parent with anchors 0 to
            // 1 needs -50.
            _sizeDelta.x = value - (_anchorMax.x - _anchorMin.x) * pr.width;
        } else {
            _sizeDelta.y = value - (_anchorMax.y - _anchorMin.y) * pr.height;
        }
    });
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const
{
    const Rect r = rect();
    corners[0] = Vector3(r.x, r.y, 0.0f);
    corners[1] = Vector3(r.x, r.y + r.height, 0.0f);
    corners[2] = Vector3(r.x + r.width, r.y + r.height, 0.0f);
    corners[3] = Vector3(r.x + r.width, r.y, 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    GetLocalCorners(corners);
    for (Vector3& c : corners) {
        c = TransformPoint(c);
    }
}

void RectTransform::ReadFields(const Json& j)
{
    Transform::ReadFields(j);
    if (!j.is_object()) {
        return;
    }
    JsonDetail::ReadField(j, "anchorMin", _anchorMin);
    JsonDetail::ReadField(j, "anchorMax", _anchorMax);
    JsonDetail::ReadField(j, "pivot", _pivot);
    JsonDetail::ReadField(j, "sizeDelta", _sizeDelta);
    // A position given through the plain transform fields stands until an anchored one is read;
    // with neither, the element sits on its anchors (a top-anchored list content at the top).
    if (j.contains("position")) {
        // Forces the capture even if the local position equals the last synced one. Anchors and
        // pivot must be read by now, as the reference point depends on them.
        _synced = false;
        Capture();
    }
    JsonDetail::ReadField(j, "anchoredPosition", _anchoredPosition);
    Apply();
}

void RectTransform::WriteFields(Json& j) const
{
    Transform::WriteFields(j);
    Capture();
    j["anchorMin"] = _anchorMin;
    j["anchorMax"] = _anchorMax;
    j["pivot"] = _pivot;
    j["sizeDelta"] = _sizeDelta;
    j["anchoredPosition"] = _anchoredPosition;
}

void RectTransform::CopyFrom(const Transform& other)
{
    Transform::CopyFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        r->Capture();
        _anchorMin = r->_anchorMin;
        _anchorMax = r->_anchorMax;
        _pivot = r->_pivot;
        _sizeDelta = r->_sizeDelta;
        _anchoredPosition = r->_anchoredPosition;
        // Marks the copied anchored position as matching the local position now held, so a later
        // Capture does not derive it anew from this element's own parent.
        _syncedLocal = localPosition();
        _synced = true;
    } else {
        // A plain transform has no anchored position to copy, so the next Capture works it out
        // from the local position.
        _synced = false;
    }
}

void RectTransform::OnTransformParentChanged()
{
    // A move that kept the world placement came through the plain calls: take it in first.
    CaptureTree();
    Apply();
}

} // namespace Engine
