#pragma once
// The placement of a user-interface element: a rectangle anchored to its parent's rectangle.
// The anchored position, anchors, pivot and size delta are the truth; the local position is
// kept in step with them (and moving the element through the plain transform calls moves its
// anchored position). Sizes and positions are in canvas units; x grows right, y grows up.
#include "engine/Gui.h"
#include "engine/Transform.h"

namespace Engine {

class RectTransform : public Transform {
    QV_COMPONENT(RectTransform, Transform, "Engine.RectTransform")

public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(const Vector2& v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    // The corners' distances from their anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in the element's own space, measured from its pivot.
    Rect rect() const;
    Vector2 size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, upper-left, upper-right, lower-right, in the element's space or in the world.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    bool CopyFieldsFrom(const Object&) override { return false; }
    void CopyFrom(const Transform& other) override;
    void OnTransformParentChanged() override;

private:
    Rect ParentRect() const;
    // Takes a move made through the plain transform calls into the anchored position.
    void Capture() const;
    void CaptureTree() const;
    // Writes the local position from the anchored position, then lays out the children.
    void Apply();
    void LayoutChildren();
    template <class F>
    void ChangeLayout(F&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{0.0f, 0.0f};
    mutable Vector3 _syncedLocal{0.0f};
    mutable bool _synced = true;
};

} // namespace Engine
