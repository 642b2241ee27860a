/*
 * Moves its object along an arc by turning an offset around a centre below the chord. DoThrow sets
 * up the arc, and Update advances a 0 to 1 progress until landing; _throwInfo holds a value only
 * in flight.
 */
#include "enemy/boss/EnemyBossSummonAppearThrowNode.h"

#include "engine/Time.h"
#include "engine/Transform.h"

QV_REGISTER_TYPE(EnemyBossSummonAppearThrowNode)

void EnemyBossSummonAppearThrowNode::DoThrow(
    const ThrowInfo& throwInfo, const Engine::Vector3& targetPos, std::function<void()> completeFunc)
{
    const Engine::Vector3 from = transform()->position();
    _throwInfo = throwInfo;
    _completeFunc = std::move(completeFunc);
    _totalTime = 0.0f;
    // From (0,0,0) to (10,0,0) with flyHeight 4 the centre is (5,-4,0) and the radius about 6.4,
    // so the arc peaks about 2.4 above the chord.
    _center = (from + targetPos) / 2.0f - Engine::Vector3(0.0f, throwInfo.flyHeight, 0.0f);
    _start = from - _center;
    _target = targetPos - _center;
    const float distance = Engine::Math::Distance(from, targetPos);
    // A throw onto its own spot lands at once.
    _realSpeed = distance > 0.0f ? throwInfo.speed / distance : 1.0e6f;
}

void EnemyBossSummonAppearThrowNode::Update()
{
    if (!_throwInfo.has_value()) {
        return;
    }
    _totalTime += Engine::Time::deltaTime() * _realSpeed;
    if (_totalTime <= 1.0f) {
        transform()->SetPosition(_center + Engine::Math::Slerp(_start, _target, _totalTime));
        return;
    }
    // Land on the point itself, not on the last frame's step short of it.
    transform()->SetPosition(_center + _target);
    // Flight state is cleared before the callback, so a new throw started inside it is not wiped.
    _throwInfo.reset();
    std::function<void()> done = std::move(_completeFunc);
    _completeFunc = nullptr;
    if (done) {
        done();
    }
}
