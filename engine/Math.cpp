/*
 * Implements the vector, quaternion and scalar helpers, mostly as pure functions over glm types.
 * Angles enter and leave in degrees and become radians only around the trigonometric calls.
 * Degenerate input gets a fixed answer instead of a division by zero in many places: Normalize
 * returns zero for a very short vector, and the rotation builders test for that zero and return
 * identity. Interpolation clamps its fraction to 0..1 unless the name says unclamped.
 */
#include "engine/Math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Math {

namespace {
float WrapDegrees(float d)
{
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added; this brings it
    // back to 0.
    if (r >= 360.0f) {
        r -= 360.0f;
    }
    return r;
}
} // namespace

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 n = Normalize(axis);
    if (n == kZero) {
        return Identity();
    }
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion Euler(float x, float y, float z)
{
    // Applied about Z first, then X, then Y.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

Vector3 EulerAngles(const Quaternion& q)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; R = Ry * Rx * Rz.
    const float m12 = m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a degree of straight up or down, Y and Z turn about the same axis and
        // cannot be told apart, so the whole turn goes to Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vector3(WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    const Vector3 f = Normalize(forward);
    if (f == kZero) {
        return Identity();
    }
    Vector3 r = Cross(up, f);
    if (SqrMagnitude(r) < 1e-12f) {
        // Forward parallel to up: pick any right that is perpendicular.
        r = Cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = Normalize(r);
    // Both inputs are unit length and perpendicular, so this is too. The given up only chooses the
    // side it leans to.
    const Vector3 u = Cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Angle(const Quaternion& a, const Quaternion& b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. Below, angles
    // under about half a degree come out as exactly 0.
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == kZero || b == kZero) {
        return Identity();
    }
    const float d = Dot(a, b);
    // For opposite vectors both the cross product and 1 + d vanish, so a half turn about some
    // perpendicular axis is built instead; up serves when the vector lies along right.
    if (d < -0.999999f) {
        Vector3 axis = Cross(kRight, a);
        if (SqrMagnitude(axis) < 1e-6f) {
            axis = Cross(kUp, a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Cross(a, b);
    // Normalizing (1 + cos, sin * axis) halves the angle without trigonometry. For a 90 degree
    // turn, d is 0 and the axis has length 1, so w becomes 0.707, the cosine of 45.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
Vector3 Forward(const Quaternion& q) { return q * kForward; }
Vector3 Right(const Quaternion& q) { return q * kRight; }
Vector3 Up(const Quaternion& q) { return q * kUp; }

float Magnitude(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

Vector3 Normalize(const Vector3& v)
{
    const float m = Magnitude(v);
    return m > kEpsilon ? v / m : kZero;
}

float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

float Angle(const Vector3& from, const Vector3& to)
{
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) {
        return 0.0f;
    }
    return std::acos(Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    const float unsignedAngle = Angle(from, to);
    const Vector3 c = Cross(from, to);
    // Turning from forward to right about up gives +90, and the reverse gives -90.
    return Dot(axis, c) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Clamp01(t);
    const float la = Magnitude(a);
    const float lb = Magnitude(b);
    if (la < kEpsilon || lb < kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float d = Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(d) * t;
    // The part of nb perpendicular to na; together they span the plane the direction turns in.
    Vector3 rel = nb - na * d;
    if (SqrMagnitude(rel) < 1e-12f) {
        if (d > 0.0f) {
            return na * Lerp(la, lb, t);
        }
        // Opposite directions: turn about any perpendicular axis.
        Vector3 axis = Cross(na, std::fabs(na.y) < 0.99f ? kUp : kRight);
        return Rotate(AngleAxis(180.0f * t, axis), na) * Lerp(la, lb, t);
    }
    rel = Normalize(rel);
    const Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * Lerp(la, lb, t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta)
{
    const Vector3 d = target - current;
    const float sq = SqrMagnitude(d);
    // The zero test also covers a negative maxDelta, which otherwise moves away from the target
    // and would divide by zero here.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) {
        return target;
    }
    return current + d / std::sqrt(sq) * maxDelta;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal)
{
    // The normal must be unit length: (1, -1, 0) off up gives (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal)
{
    const float sq = SqrMagnitude(onNormal);
    // Dividing by the squared length means onNormal need not be normalized.
    return sq < 1e-15f ? kZero : onNormal * (Dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 ClampMagnitude(const Vector3& v, float maxLength)
{
    const float sq = SqrMagnitude(v);
    return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
}

Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

float MoveTowards(float current, float target, float maxDelta)
{
    return std::fabs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// Floor makes negatives wrap upwards: -30 over 360 gives 330. The clamp catches rounding at the
// ends, and length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, with a floor of about 0.00000095 for values near
    // zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

} // namespace Engine::Math
