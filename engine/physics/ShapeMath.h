#pragma once
// The narrow phase: exact tests between world shapes, in single precision.
#include "engine/physics/WorldShape.h"

namespace Engine {

class ShapeMath {
public:
    // Parameter in [0, 1] of the point of segment ab closest to p.
    static float ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);
    // Squared distance between segments p1q1 and p2q2, with the closest points.
    static float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
        Vector3& c1, Vector3& c2);
    static Vector3 ClosestOnBox(const WorldShape& box, const Vector3& p);
    // Distance between segment ab and a box, with the closest points (0 when they meet).
    static float SegmentBox(const WorldShape& box, const Vector3& a, const Vector3& b, Vector3& onSegment,
        Vector3& onBox);

    static bool Overlap(const WorldShape& a, const WorldShape& b);

    // First crossing of the shape's surface by the ray (unit direction) within maxDistance. A ray
    // that starts inside the shape does not hit it.
    static bool Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
        float& distance, Vector3& normal);

    // How far, and along which unit normal, the capsule must move to leave `other`; false when
    // they are further apart than `slop`. depth is negative for a gap within slop.
    static bool CapsulePenetration(const WorldShape& capsule, const WorldShape& other, float slop, Vector3& normal,
        float& depth);
};

} // namespace Engine
