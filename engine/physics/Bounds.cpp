/*
 * Builds, grows and tests boxes through their two corners, while storage stays centre and half
 * size.
 */
#include "engine/physics/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max)
{
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // Corners 2 and 6 on an axis give extent 2 and centre 4. Corners passed the wrong way round
    // give negative extents, and such a box contains no point.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const
{
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { SetMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }

// The amount goes onto the full size, so Expand(1) moves each face out by 0.5.
void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

} // namespace Engine
