/*
 * Answers whether, where and how deeply shapes meet, keeping no state between calls. Box tests
 * here work in a box's own frame, where its faces line up with the axes, and turn points and
 * normals back to world space. Capsule tests compare closest points on segments with the radii.
 * Raycast and OverlapWithBox choose a routine by shape kind, while CapsulePenetration turns
 * closest points into a push direction and a depth.
 */
#include "engine/physics/ShapeMath.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Compared with squared lengths, so a segment up to about 1e-6 long counts as a point.
constexpr float kTiny = 1e-12f;

// The box's frame: points and directions in its local space.
struct BoxFrame {
    Quaternion inv;
    Vector3 center;
    Vector3 half;
    // The conjugate undoes the rotation only while the quaternion has unit length.
    explicit BoxFrame(const WorldShape& box) : inv(glm::conjugate(box.rotation)), center(box.center), half(box.halfExtents) {}
    Vector3 ToLocal(const Vector3& p) const { return inv * (p - center); }
    // Directions are turned but not shifted, and keep their length, so a distance along the local
    // ray is also the world distance.
    Vector3 Dir(const Vector3& d) const { return inv * d; }
};

// Solves t*t + 2*b*t + cc = 0 for a unit n; cc is negative inside the sphere, and b is positive
// when the ray points away from the centre. Starting 3 before the centre with r = 1 gives b = -3,
// cc = 8, disc = 1 and t = 2.
bool RaySphere(const Vector3& o, const Vector3& n, const Vector3& c, float r, float& t)
{
    const Vector3 m = o - c;
    const float b = glm::dot(m, n);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) {
        return false;
    }
    const float disc = b * b - cc;
    if (disc < 0.0f) {
        return false;
    }
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

// Takes the nearest entry among the two end spheres and the side between them; best and normal
// change only for a closer one.
bool RayCapsule(const WorldShape& s, const Vector3& o, const Vector3& n, float& best, Vector3& normal)
{
    {
        const float t = ShapeMath::ClosestOnSegment(s.p0, s.p1, o);
        const Vector3 q = s.p0 + (s.p1 - s.p0) * t;
        // Must come first, because RaySphere reports 0 for a start inside an end sphere.
        if (glm::dot(o - q, o - q) < s.radius * s.radius) {
            return false; // starts inside
        }
    }
    bool hit = false;
    float t = 0.0f;
    for (const Vector3& c : {s.p0, s.p1}) {
        if (RaySphere(o, n, c, s.radius, t) && t < best) {
            best = t;
            normal = Math::Normalize(o + n * t - c);
            hit = true;
        }
    }
    const Vector3 d = s.p1 - s.p0;
    const float dd = glm::dot(d, d);
    if (dd > kTiny) {
        const Vector3 m = o - s.p0;
        const float md = glm::dot(m, d);
        const float nd = glm::dot(n, d);
        const float a = dd - nd * nd;
        // a falls to zero as the ray turns parallel to the segment; then only the end spheres can
        // be entered.
        if (a > kTiny * dd) {
            // The side's quadratic, scaled by dd so that d needs no normalizing. For a segment
            // from (0,0,0) to (0,2,0), radius 0.5, and a ray from (-3,1,0) along +x: dd = 4, b =
            // -12, c = 35, disc = 4, so tc = 2.5, along = 2 and the normal is -x.
            const float b = dd * glm::dot(m, n) - nd * md;
            const float c = dd * (glm::dot(m, m) - s.radius * s.radius) - md * md;
            const float disc = b * b - a * c;
            if (disc >= 0.0f) {
                const float tc = (-b - std::sqrt(disc)) / a;
                const float along = md + tc * nd;
                // The quadratic describes an endless cylinder; along is the hit's projection
                // scaled by dd, so 0 to dd keeps it between the ends.
                if (tc >= 0.0f && along >= 0.0f && along <= dd && tc < best) {
                    best = tc;
                    const Vector3 p = o + n * tc;
                    normal = Math::Normalize(p - (s.p0 + d * (along / dd)));
                    hit = true;
                }
            }
        }
    }
    return hit;
}

// Clips the ray against each pair of faces, keeping the latest entry and the earliest exit, and
// misses when they cross. With halves of 1, a local start of (-3,0,0) and direction +x, it enters
// at 2, would exit at 4, and the normal is local -x.
bool RayBox(const WorldShape& box, const Vector3& o, const Vector3& n, float& best, Vector3& normal)
{
    const BoxFrame f(box);
    const Vector3 lo = f.ToLocal(o);
    const Vector3 ld = f.Dir(n);
    // Starting at 0 rejects a box behind the ray, whose exit is negative.
    float tmin = 0.0f;
    float tmax = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(lo[i]) > f.half[i]) {
            inside = false;
        }
        // Parallel to these faces there is no crossing to divide for; the start must already lie
        // between them.
        if (std::abs(ld[i]) < 1e-8f) {
            if (lo[i] < -f.half[i] || lo[i] > f.half[i]) {
                return false;
            }
            continue;
        }
        const float inv = 1.0f / ld[i];
        float t1 = (-f.half[i] - lo[i]) * inv;
        float t2 = (f.half[i] - lo[i]) * inv;
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) {
            return false;
        }
    }
    // A start exactly on a face with the other coordinates within bounds counts as inside, so it
    // gives no hit.
    if (inside || axis < 0 || tmin >= best) {
        return false;
    }
    best = tmin;
    Vector3 ln(0.0f);
    ln[axis] = sign;
    normal = box.rotation * ln;
    return true;
}

// Separating axis test over 15 directions: three face normals of each box and nine cross products
// of their edges. One direction where the centres lie further apart than both reaches together
// proves a gap; touching counts as meeting.
bool BoxBox(const WorldShape& a, const WorldShape& b)
{
    const glm::mat3 ra = glm::mat3_cast(a.rotation);
    const glm::mat3 rb = glm::mat3_cast(b.rotation);
    // Rotation of b in a's frame, and the translation in a's frame.
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // glm indexes columns first, so r[j] is b's axis j seen in a's frame.
            r[j][i] = glm::dot(ra[i], rb[j]);
            // Nearly parallel edges have a cross product near zero, where rounding could pass for
            // a gap; the small addition prevents that.
            absR[j][i] = std::abs(r[j][i]) + 1e-6f;
        }
    }
    const Vector3 tw = b.center - a.center;
    const Vector3 t(glm::dot(tw, ra[0]), glm::dot(tw, ra[1]), glm::dot(tw, ra[2]));
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rA = ea[i];
        // b's reach along a's axis i: with halves of 1 and a 45 degree turn about z, it is about
        // 1.414 along x.
        const float rB = eb[0] * absR[0][i] + eb[1] * absR[1][i] + eb[2] * absR[2][i];
        if (std::abs(t[i]) > rA + rB) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float rA = ea[0] * absR[j][0] + ea[1] * absR[j][1] + ea[2] * absR[j][2];
        const float rB = eb[j];
        const float d = t[0] * r[j][0] + t[1] * r[j][1] + t[2] * r[j][2];
        if (std::abs(d) > rA + rB) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The direction is a's edge i crossed with b's edge j. Both are perpendicular to it,
            // so only the other two edges of each box add reach.
            const float rA = ea[i1] * absR[j][i2] + ea[i2] * absR[j][i1];
            const float rB = eb[j1] * absR[j2][i] + eb[j2] * absR[j1][i];
            const float d = t[i2] * r[j][i1] - t[i1] * r[j][i2];
            if (std::abs(d) > rA + rB) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Projects p onto the line and clamps: a = (0,0,0), b = (4,0,0), p = (6,1,0) gives 24 / 16 = 1.5,
// cut to 1. A segment without length gives 0, which avoids dividing by zero.
float ShapeMath::ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p)
{
    const Vector3 ab = b - a;
    const float dd = glm::dot(ab, ab);
    if (dd <= kTiny) {
        return 0.0f;
    }
    return std::clamp(glm::dot(p - a, ab) / dd, 0.0f, 1.0f);
}

// The clamp leaves a point inside the box where it is, so its distance comes out as zero up to
// rounding.
Vector3 ShapeMath::ClosestOnBox(const WorldShape& box, const Vector3& p)
{
    const BoxFrame f(box);
    const Vector3 local = glm::clamp(f.ToLocal(p), -f.half, f.half);
    return box.center + box.rotation * local;
}

float ShapeMath::SegmentBox(const WorldShape& box, const Vector3& a, const Vector3& b, Vector3& onSegment,
    Vector3& onBox)
{
    const BoxFrame f(box);
    const Vector3 la = f.ToLocal(a);
    const Vector3 lb = f.ToLocal(b);
    const auto distSq = [&](float t) {
        const Vector3 p = la + (lb - la) * t;
        const Vector3 q = glm::clamp(p, -f.half, f.half);
        return glm::dot(p - q, p - q);
    };
    // The distance to a convex set is convex along the segment: a golden-section search finds
    // its minimum; a fixed number of rounds keeps it deterministic.
    float lo = 0.0f;
    float hi = 1.0f;
    if (glm::dot(lb - la, lb - la) > kTiny) {
        // Each round keeps 0.618 of the range and reuses one probe. From probes 0.382 and 0.618, a
        // lower value at the first leaves 0 to 0.618, with 0.382 as the new upper probe.
        constexpr float kInvPhi = 0.6180339887f;
        float x1 = hi - (hi - lo) * kInvPhi;
        float x2 = lo + (hi - lo) * kInvPhi;
        float f1 = distSq(x1);
        float f2 = distSq(x2);
        for (int i = 0; i < 40; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - (hi - lo) * kInvPhi;
                f1 = distSq(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + (hi - lo) * kInvPhi;
                f2 = distSq(x2);
            }
        }
    }
    float t = (lo + hi) * 0.5f;
    // The ends are candidates too (the search never evaluates them exactly).
    for (const float end : {0.0f, 1.0f}) {
        if (distSq(end) < distSq(t)) {
            t = end;
        }
    }
    const Vector3 p = la + (lb - la) * t;
    const Vector3 q = glm::clamp(p, -f.half, f.half);
    onSegment = box.center + box.rotation * p;
    onBox = box.center + box.rotation * q;
    return std::sqrt(glm::dot(p - q, p - q));
}

bool ShapeMath::OverlapWithBox(const WorldShape& a, const WorldShape& b)
{
    using K = WorldShape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) {
        return BoxBox(a, b);
    }
    const WorldShape& box = a.kind == K::Box ? a : b;
    const WorldShape& cap = a.kind == K::Box ? b : a;
    Vector3 s, q;
    if (cap.p0 == cap.p1) {
        bool meets;
        // meets is written only when this returns true; otherwise the general test below decides.
        if (SphereMeetsUnturnedBox(cap, box, meets)) {
            return meets;
        }
        q = ClosestOnBox(box, cap.p0);
        return glm::dot(q - cap.p0, q - cap.p0) <= cap.radius * cap.radius;
    }
    return SegmentBox(box, cap.p0, cap.p1, s, q) <= cap.radius;
}

// The quadratics assume a unit direction. A hit exactly at maxDistance counts. On false, distance
// is untouched but normal may hold that of a hit beyond the limit.
bool ShapeMath::Raycast(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
    float& distance, Vector3& normal)
{
    float best = std::numeric_limits<float>::max();
    const bool hit = shape.kind == WorldShape::Kind::Capsule ? RayCapsule(shape, origin, direction, best, normal)
                                                             : RayBox(shape, origin, direction, best, normal);
    if (!hit || best > maxDistance) {
        return false;
    }
    distance = best;
    return true;
}

// The normal points from other towards the capsule. Two radii of 0.5 with segments 0.8 apart give
// depth 0.2; at 1.02 apart and slop 0.05 the result is still true, with depth -0.02.
bool ShapeMath::CapsulePenetration(const WorldShape& capsule, const WorldShape& other, float slop, Vector3& normal,
    float& depth)
{
    if (other.kind == WorldShape::Kind::Capsule) {
        Vector3 c1, c2;
        const float dist = std::sqrt(SegmentSegment(capsule.p0, capsule.p1, other.p0, other.p1, c1, c2));
        const float reach = capsule.radius + other.radius;
        if (dist > reach + slop) {
            return false;
        }
        Vector3 n = dist > 1e-6f ? (c1 - c2) / dist : Vector3(0.0f);
        if (n == Vector3(0.0f)) {
            // Centres on one line: push apart horizontally, or up when even that is undefined.
            const Vector3 mid = (capsule.p0 + capsule.p1) * 0.5f - (other.p0 + other.p1) * 0.5f;
            n = Math::Normalize(Vector3(mid.x, 0.0f, mid.z));
            if (n == Vector3(0.0f)) {
                n = Math::kUp;
            }
        }
        normal = n;
        depth = reach - dist;
        return true;
    }
    Vector3 s, q;
    const float dist = SegmentBox(other, capsule.p0, capsule.p1, s, q);
    if (dist > capsule.radius + slop) {
        return false;
    }
    // Closer than this, s - q is too short to give a dependable direction.
    if (dist > 1e-6f) {
        normal = (s - q) / dist;
        depth = capsule.radius - dist;
        return true;
    }
    // The segment reaches into the box: leave through the nearest face from the segment point
    // closest to the box centre.
    const BoxFrame f(other);
    const float t = ClosestOnSegment(capsule.p0, capsule.p1, other.center);
    const Vector3 local = f.ToLocal(capsule.p0 + (capsule.p1 - capsule.p0) * t);
    int axis = 0;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // For halves of 1 and local (0.2, 0.9, 0) the gaps are 0.8, 0.1 and 1, so y wins; a radius
        // of 0.5 makes the depth 0.6.
        const float pen = f.half[i] - std::abs(local[i]);
        if (pen < least) {
            least = pen;
            axis = i;
        }
    }
    Vector3 ln(0.0f);
    ln[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    normal = other.rotation * ln;
    depth = least + capsule.radius;
    return true;
}

} // namespace Engine
