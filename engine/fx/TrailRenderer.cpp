#include "engine/fx/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(TrailRenderer)

namespace {
// A short trail's points at 60 frames a second, made with the trail: a pooled bullet's trail
// starts in a frame that builds nothing.
constexpr size_t kBuiltRoom = 32;
constexpr size_t kMaxFirstRoom = 256;
} // namespace

TrailRenderer::TrailRenderer() { _points.reserve(kBuiltRoom); }

Vector3 TrailRenderer::GetPosition(int index) const
{
    return index >= 0 && index < positionCount() ? _points[static_cast<size_t>(index)].position : Vector3(0.0f);
}

void TrailRenderer::LateUpdate()
{
    const float now = Time::time();
    const auto expired = [&](const Point& p) { return now - p.born > time; };
    if (_inBirthOrder) {
        // Oldest first: the expired points are the front ones.
        _points.erase(_points.begin(), std::find_if_not(_points.begin(), _points.end(), expired));
    } else {
        _points.erase(std::remove_if(_points.begin(), _points.end(), expired), _points.end());
    }
    if (_points.empty()) {
        _inBirthOrder = true;
    }
    if (!emitting) {
        return;
    }
    const Vector3 here = transform()->position();
    if (_points.empty() || Math::Distance(_points.back().position, here) >= minVertexDistance) {
        if (_points.empty()) {
            // Room for a point a frame over the trail's time: a long trail otherwise grows over
            // the frames after its first flight.
            const float dt = Time::deltaTime();
            const float frames = dt > 0.0f ? time / dt : 0.0f;
            const float room = frames > 0.0f ? std::min(frames, static_cast<float>(kMaxFirstRoom)) : 0.0f;
            if (_points.capacity() < static_cast<size_t>(room) + 2) {
                _points.reserve(static_cast<size_t>(room) + 2);
            }
        }
        if (!_points.empty() && !(_points.back().born <= now)) {
            _inBirthOrder = false;
        }
        _points.push_back({here, now});
    }
}

} // namespace Engine
