#pragma once
// A trail left behind a moving object: the points it passed within the last `time` seconds
// (scaled), kept while emitting.
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class TrailRenderer : public Renderer {
    QV_COMPONENT(TrailRenderer, Renderer, "Engine.TrailRenderer")

public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    QV_FIELDS(time, startWidth, endWidth, minVertexDistance, emitting)

    TrailRenderer();

    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear()
    {
        _points.clear();
        _inBirthOrder = true;
    }

    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> _points;
    // True while the points' birth times never decrease (the clock went back otherwise).
    bool _inBirthOrder = true;
};

} // namespace Engine
