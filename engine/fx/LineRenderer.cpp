/*
 * Keeps the points of a line and gives them back as stored or in world space; a bad index is
 * logged when writing but reads as the zero vector.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/Log.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(LineRenderer)

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& p)
{
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds on '" + name() + "'");
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3(0.0f);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) { positions = points; }

// In local space an index outside the points still goes through the transform, so it gives the
// object's own position.
Vector3 LineRenderer::WorldPosition(int index) const
{
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

} // namespace Engine
