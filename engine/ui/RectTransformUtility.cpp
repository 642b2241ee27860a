/*
 * Measures rectangles by carrying world points into another transform's local space and comparing
 * them there.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

RectBounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root, const RectTransform* child)
{
    if (child == nullptr || root == nullptr) {
        return {};
    }
    // Kept between calls: the guide and the dots ask every frame.
    static std::vector<RectTransform*> rects;
    rects.clear();
    child->gameObject()->GetComponentsInChildren(rects);
    // When the search returns nothing, the child's own rectangle is still measured.
    if (rects.empty()) {
        rects.push_back(const_cast<RectTransform*>(child));
    }
    Vector3 lo(0.0f);
    Vector3 hi(0.0f);
    bool first = true;
    for (const RectTransform* r : rects) {
        Vector3 corners[4];
        r->GetWorldCorners(corners);
        for (const Vector3& c : corners) {
            const Vector3 p = root->InverseTransformPoint(c);
            // The first corner seeds both ends; starting from zero would stretch a box over 10 to
            // 30 down to 0.
            lo = first ? p : glm::min(lo, p);
            hi = first ? p : glm::max(hi, p);
            first = false;
        }
    }
    RectBounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

bool RectTransformUtility::RectangleContainsWorldPoint(const RectTransform* rect, const Vector3& world)
{
    if (rect == nullptr) {
        return false;
    }
    const Vector3 p = rect->InverseTransformPoint(world);
    const Rect r = rect->rect();
    // The edges count as inside, z is ignored, and a rectangle of negative width or height holds
    // no point.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace Engine
