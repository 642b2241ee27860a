#include "engine/fx/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(TrailRenderer)

Vector3 TrailRenderer::GetPosition(int index) const
{
    return index >= 0 && index < positionCount() ? _points[static_cast<size_t>(index)].position : Vector3(0.0f);
}

void TrailRenderer::LateUpdate()
{
    const float now = Time::time();
    _points.erase(std::remove_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.born > time; }),
        _points.end());
    if (!emitting) {
        return;
    }
    const Vector3 here = transform()->position();
    if (_points.empty() || Math::Distance(_points.back().position, here) >= minVertexDistance) {
        _points.push_back({here, now});
    }
}

} // namespace Engine
