#pragma once
// On an effect template: keeps an object in place while its parent moves, turns or scales, and
// can cancel the scale of one node above it.
#include "engine/GameObject.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Utility {

class GameLockTransform : public Engine::Component {
    QV_COMPONENT(GameLockTransform, Engine::Component, "Utility.GameLockTransform")

public:
    bool lockRotation = false;
    // Lock the position.
    bool localPosition = false;
    // Remember world rather than local values.
    bool isStartFromWorldSpace = false;
    // Enforce in world rather than local space.
    bool isWorldSpace = false;
    Engine::Ref<Engine::Transform> scaleRejectNode;
    Engine::Vector3 rejectScale{0.0f};
    QV_FIELDS(lockRotation, localPosition, isStartFromWorldSpace, isWorldSpace, scaleRejectNode, rejectScale)

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Quaternion _nodeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 _nodePosition{0.0f};
    Engine::Vector3 _nodeScale{1.0f};
    bool _isLockScale = false;
};

} // namespace Utility
