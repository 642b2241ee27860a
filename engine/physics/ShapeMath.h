#pragma once
// The narrow phase: exact tests between world shapes, in single precision.
#include "engine/physics/WorldShape.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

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

    // Capsules and spheres, and spheres against unturned boxes (most of what queries and
    // triggers meet), are tested in line.
    static bool Overlap(const WorldShape& a, const WorldShape& b)
    {
        using K = WorldShape::Kind;
        if (a.kind == K::Capsule && b.kind == K::Capsule) {
            Vector3 c1, c2;
            const float r = a.radius + b.radius;
            return SegmentSegment(a.p0, a.p1, b.p0, b.p1, c1, c2) <= r * r;
        }
        const WorldShape& sphere = a.kind == K::Capsule ? a : b;
        const WorldShape& box = a.kind == K::Box ? a : b;
        bool meets;
        if (a.kind != b.kind && sphere.p0 == sphere.p1 && SphereMeetsUnturnedBox(sphere, box, meets)) {
            return meets;
        }
        return OverlapWithBox(a, b);
    }

    // First crossing of the shape's surface by the ray (unit direction) within maxDistance. A ray
    // that starts inside the shape does not hit it.
    static bool Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
        float& distance, Vector3& normal);

    // How far, and along which unit normal, the capsule must move to leave `other`; false when
    // they are further apart than `slop`. depth is negative for a gap within slop.
    static bool CapsulePenetration(const WorldShape& capsule, const WorldShape& other, float slop, Vector3& normal,
        float& depth);

private:
    // A sphere and a box without a turn need no turning into the box's frame: turning a finite
    // offset by the identity gives it back unchanged but for the sign of zeros, which the square
    // drops. False when the box is turned or the offset not finite.
    static bool SphereMeetsUnturnedBox(const WorldShape& sphere, const WorldShape& box, bool& meets)
    {
        const Vector3 d = sphere.p0 - box.center;
        if (!(box.rotation == Quaternion(1.0f, 0.0f, 0.0f, 0.0f) && std::isfinite(d.x) && std::isfinite(d.y) &&
                std::isfinite(d.z))) {
            return false;
        }
        const Vector3 q = box.center + glm::clamp(d, -box.halfExtents, box.halfExtents);
        meets = glm::dot(q - sphere.p0, q - sphere.p0) <= sphere.radius * sphere.radius;
        return true;
    }
    // At least one box.
    static bool OverlapWithBox(const WorldShape& a, const WorldShape& b);
    // Below this a squared length counts as none (the narrow phase's own tolerance).
    static constexpr float kSegmentTiny = 1e-12f;
};

inline float ShapeMath::SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
    Vector3& c1, Vector3& c2)
{
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kSegmentTiny && e <= kSegmentTiny) {
        c1 = p1;
        c2 = p2;
        return glm::dot(c1 - c2, c1 - c2);
    }
    if (a <= kSegmentTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kSegmentTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kSegmentTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return glm::dot(c1 - c2, c1 - c2);
}

} // namespace Engine
