/*
 * Redraws a jagged line between two transforms on each Update while playing. Play stores the ends
 * and activates the object, and Stop clears the line and deactivates it. Update calls Stop itself
 * when an end or the line renderer is gone, or when the gap gets too short.
 */
#include "screens/campaign/equip/FuseLighting.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

#include <vector>

QV_REGISTER_TYPE(FuseLighting)

void FuseLighting::Awake() { _line = GetComponent<Engine::LineRenderer>(); }

void FuseLighting::Play(Engine::Transform* start, Engine::Transform* end, float halfWidth)
{
    if (start == nullptr || end == nullptr) {
        return;
    }
    // The left end must be stored as the start, because Update moves the start right and the end
    // left by _halfWidth.
    const bool swap = end->position().x < start->position().x;
    _start = swap ? end : start;
    _end = swap ? start : end;
    _halfWidth = halfWidth * 0.85f;
    gameObject()->SetActive(true);
    _isPlay = true;
}

void FuseLighting::Update()
{
    if (!_isPlay) {
        return;
    }
    Engine::Transform* start = _start.get();
    Engine::Transform* end = _end.get();
    Engine::LineRenderer* line = _line.get();
    if (start == nullptr || end == nullptr || line == nullptr) {
        Stop();
        return;
    }
    const Engine::Vector3 s = start->localPosition() + Engine::Vector3(_halfWidth, 0.0f, 0.0f);
    const Engine::Vector3 e = end->localPosition() - Engine::Vector3(_halfWidth, 0.0f, 0.0f);
    const int d = static_cast<int>(glm::length(e - s));
    if (d / 30 == 0) {
        Stop();
        return;
    }
    // A gap of 100 gives 3 + 2 = 5 points. The check above ensures at least 3, so count - 1 is not
    // zero.
    const int count = d / 30 + 2;
    std::vector<Engine::Vector3> points(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 p = s + (e - s) * (static_cast<float>(i) / static_cast<float>(count - 1));
        // The two end points keep their x and jitter only in height.
        if (i > 0 && i < count - 1) {
            p.x += Engine::Random::Range(-offset, offset);
        }
        p.y += Engine::Random::Range(-offset, offset);
        points[static_cast<size_t>(i)] = p;
    }
    line->SetPositions(points);
}

void FuseLighting::Stop()
{
    if (!_isPlay) {
        return;
    }
    if (Engine::LineRenderer* line = _line.get()) {
        line->SetPositionCount(0);
    }
    gameObject()->SetActive(false);
    _isPlay = false;
}
