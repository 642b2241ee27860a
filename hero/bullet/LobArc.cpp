/*
 * Turns a straight shot into an arc by swinging an arm round a lowered centre, with progress kept
 * as an unclamped fraction that the caller has to test for landing.
 */
#include "hero/bullet/LobArc.h"

#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GamePool.h"

namespace Game {

void LobArc::Start(const Engine::Vector3& muzzle, const Engine::Vector3& target, float flyHeight, float speed)
{
    _muzzle = muzzle;
    _totalTime = 0.0f;
    _center = (_muzzle + target) * 0.5f;
    // From (0, 0, 0) to (10, 0, 0) with flyHeight 4 the centre is (5, -4, 0) and both arms are
    // about 6.4 long, so the arc peaks at about 2.4, not at 4. A larger flyHeight makes the arc
    // flatter.
    _center.y -= flyHeight;
    _start = _muzzle - _center;
    _target = target - _center;
    // Converts to fractions per second: 10 units at speed 5 give 0.5, a flight of 2 s.
    _realSpeed = speed / Engine::Math::Distance(_muzzle, target);
}

float LobArc::Advance(float dt)
{
    _totalTime += dt * _realSpeed;
    return _totalTime;
}

Engine::Vector3 LobArc::PointAt(float t) const { return _center + Engine::Math::Slerp(_start, _target, t); }

void LobArc::PlaceMarker(const Engine::GameObject* prefab, const Engine::Vector3& at, float scale)
{
    if (prefab == nullptr) {
        return;
    }
    if (!_targetWarn) {
        _targetWarn = GamePool::Fetch(prefab);
    }
    if (Engine::GameObject* warn = _targetWarn.get()) {
        warn->transform()->SetPositionAndRotation(at, Engine::Math::Identity());
        warn->transform()->SetLocalScale(Engine::Vector3(scale));
    }
}

void LobArc::ReturnMarker()
{
    if (Engine::GameObject* warn = _targetWarn.get()) {
        Utility::GameObjectPool::Return(warn);
    }
    _targetWarn = nullptr;
}

} // namespace Game
