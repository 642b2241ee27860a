#pragma once
// Measures between user-interface rectangles.
#include "engine/Math.h"

namespace Engine {

class Transform;
class RectTransform;

struct RectBounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
};

class RectTransformUtility {
public:
    // The box around `child`'s rectangle and its active descendants' rectangles, in `root`'s
    // local space (measured from root's pivot). An absent child gives an empty box.
    static RectBounds CalculateRelativeRectTransformBounds(const Transform* root, const RectTransform* child);
    // Whether a point in the world lies inside the rectangle (looked at along its own z).
    static bool RectangleContainsWorldPoint(const RectTransform* rect, const Vector3& world);
};

} // namespace Engine
