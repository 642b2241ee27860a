#pragma once
// Scales a trap's visual (a flame, a beam) so that it stops at the wall, measured on the first
// frame after every enable.
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Game {

class TrapScaleMaskObstacle : public Engine::Component {
    QV_COMPONENT(TrapScaleMaskObstacle, Engine::Component, "Game.TrapScaleMaskObstacle")
    QV_FIELDS(maskExtentsMin, maskExtentsMax, targetScale, target)

public:
    Engine::Vector3 maskExtentsMin{0.0f};
    Engine::Vector3 maskExtentsMax{0.0f};
    // The visual's scale when nothing blocks it.
    Engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Transform> target;

    void OnDisable() override;
    void Update() override;

    const Engine::Vector3& maskScale() const { return _maskScale; }

private:
    Engine::Vector3 _maskRealExtents{0.0f};
    Engine::Vector3 _maskRealPosition{0.0f};
    Engine::Vector3 _maskRealHalfExtents{0.0f};
    Engine::Vector3 _maskScale{1.0f, 1.0f, 1.0f};
    bool _isInited = false;
};

} // namespace Game
