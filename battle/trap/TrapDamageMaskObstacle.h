#pragma once
// Keeps a trap's damage boxes from reaching through walls: measures once, at creation, how far
// its area reaches before the obstacles, and cuts every damage box down to that area.
#include "battle/trap/ITrapDamageMask.h"
#include "engine/TypeRegistry.h"

namespace Game {

class TrapDamageMaskObstacle : public ITrapDamageMask {
    QV_COMPONENT(TrapDamageMaskObstacle, ITrapDamageMask, "Game.TrapDamageMaskObstacle")
    QV_FIELDS(maskExtentsMin, maskExtentsMax)

public:
    // How far the area reaches along the object's −x, −y, −z and +x, +y, +z axes.
    Engine::Vector3 maskExtentsMin{0.0f};
    Engine::Vector3 maskExtentsMax{0.0f};

    void Awake() override;
    void ApplyMask(Engine::Vector3& worldPos, Engine::Quaternion& worldRot, Engine::Vector3& worldHalf) override;

    const Engine::Vector3& maskRealPosition() const { return _maskRealPosition; }
    const Engine::Vector3& maskRealHalfExtents() const { return _maskRealHalfExtents; }

private:
    Engine::Vector3 _maskRealPosition{0.0f};
    Engine::Vector3 _maskRealHalfExtents{0.0f};
};

} // namespace Game
