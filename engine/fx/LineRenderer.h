#pragma once
// A line through points, in world or local space, with widths along it (kept, not drawn).
#include "engine/render/ColorJson.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class LineRenderer : public Renderer {
    QV_COMPONENT(LineRenderer, Renderer, "Engine.LineRenderer")

public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    QV_FIELDS(positions, useWorldSpace, loop, startWidth, endWidth, widthMultiplier, startColor, endColor)

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; points past the count are dropped.
    void SetPositionCount(int count);
    // An index outside the points is an error and changes nothing.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points);
    // A point in the world, whichever space the points are kept in.
    Vector3 WorldPosition(int index) const;
};

} // namespace Engine
