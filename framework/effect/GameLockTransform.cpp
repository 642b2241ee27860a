/*
 * Records the object's scale in Awake and its pose in Start, then puts back on each physics step
 * whatever is locked. Scale is handled apart: it is recomputed to offset the scale of another
 * node.
 */
#include "framework/effect/GameLockTransform.h"

namespace Utility {

QV_REGISTER_TYPE(GameLockTransform)

void GameLockTransform::Awake()
{
    // Decided once, so setting the node or rejectScale after Awake does not switch scale locking
    // on.
    _isLockScale = rejectScale != Engine::Vector3(0.0f) && scaleRejectNode;
    if (_isLockScale) {
        _nodeScale = transform()->localScale();
    }
}

void GameLockTransform::Start()
{
    const Engine::Transform* t = transform();
    _nodeRotation = isStartFromWorldSpace ? t->rotation() : t->localRotation();
    _nodePosition = isStartFromWorldSpace ? t->position() : t->localPosition();
}

void GameLockTransform::FixedUpdate()
{
    Engine::Transform* t = transform();
    if (lockRotation) {
        if (isWorldSpace && t->rotation() != _nodeRotation) {
            t->SetRotation(_nodeRotation);
        } else if (!isWorldSpace && t->localRotation() != _nodeRotation) {
            t->SetLocalRotation(_nodeRotation);
        }
    }
    // Locks the position in either space, as isWorldSpace says, not just the local one.
    if (localPosition) {
        if (isWorldSpace && t->position() != _nodePosition) {
            t->SetPosition(_nodePosition);
        } else if (!isWorldSpace && t->localPosition() != _nodePosition) {
            t->SetLocalPosition(_nodePosition);
        }
    }
    if (!_isLockScale) {
        return;
    }
    const Engine::Transform* node = scaleRejectNode.get();
    if (node == nullptr) {
        return;
    }
    const Engine::Vector3 s = node->localScale();
    Engine::Vector3 scale = _nodeScale;
    for (int a = 0; a < 3; ++a) {
        // With rejectScale 1, a node scale of 2 and a recorded scale of 3, the axis becomes 1.5.
        // Axes with no positive rejectScale, or a node scale of 0, keep the recorded scale.
        if (rejectScale[a] > 0.0f && s[a] != 0.0f) {
            scale[a] = rejectScale[a] / s[a] * _nodeScale[a];
        }
    }
    t->SetLocalScale(scale);
}

} // namespace Utility
