#pragma once
// A collider's volume in world space at the moment it was taken: a capsule (the points of its
// segment and a radius; a sphere has both points equal) or an oriented box.
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

struct WorldShape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule.
    Vector3 p0{0.0f};
    Vector3 p1{0.0f};
    float radius = 0.0f;
    // Box.
    Vector3 center{0.0f};
    Vector3 halfExtents{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static WorldShape Sphere(const Vector3& c, float r) { return Capsule(c, c, r); }
    static WorldShape Capsule(const Vector3& a, const Vector3& b, float r)
    {
        WorldShape s;
        s.kind = Kind::Capsule;
        s.p0 = a;
        s.p1 = b;
        s.radius = r;
        return s;
    }
    static WorldShape Box(const Vector3& c, const Vector3& half, const Quaternion& rot)
    {
        WorldShape s;
        s.kind = Kind::Box;
        s.center = c;
        s.halfExtents = half;
        s.rotation = rot;
        return s;
    }

    Bounds aabb() const;
};

} // namespace Engine
