/*
 * Moves a pet by direct position steps instead of physics. Update steps along the heading and
 * speed left by the previous frame, then computes both anew from the distance to the target point.
 * That point comes from the virtual _getTargetPosition, so a subclass can redirect the pet and
 * keep the steering.
 */
#include "hero/pet/PetRun.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/pet/PetCtrl.h"
#include "skill/global/BuffGlobalValueMgr.h"

#include <algorithm>
#include <cmath>

namespace Game {

QV_REGISTER_TYPE(PetRun)

using Engine::Vector3;
namespace M = Engine::Math;

LogicPlayer* PetRun::_owner() const { return _ownerGuard.Get(); }

const Engine::Transform* PetRun::_ownerTransform() const
{
    const Engine::GameObject* hero = _ownerGuard.Object();
    return hero != nullptr ? hero->transform() : nullptr;
}

float PetRun::RealSpeed() const
{
    if (runSpeedGlobalValueKey <= 0) {
        return _currentSpeed;
    }
    const float g = Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(runSpeedGlobalValueKey);
    // The global value counts in thousandths: 250 turns a speed of 2 into 2.5.
    return _currentSpeed * (1.0f + g / 1000.0f);
}

Vector3 PetRun::_getTargetPosition() const
{
    const Engine::Transform* owner = _ownerTransform();
    if (owner == nullptr) {
        // Without an owner object the pet's own position is the target, which leaves no distance
        // to cover.
        return transform()->position();
    }
    return owner->position() + M::Rotate(owner->rotation(), stayPosition + _currentStayPosition);
}

void PetRun::_newWanderOffset()
{
    const Vector3 u = M::Normalize(Vector3(Engine::Random::Range(-1.0f, 1.0f), 0.0f, Engine::Random::Range(-1.0f, 1.0f)));
    _currentStayPosition = u * Engine::Random::Range(0.0f, stayPositionRadius);
    _currentStayPosition.y = Engine::Random::Range(-stayPositionHeight, stayPositionHeight);
    const Engine::Transform* owner = _ownerTransform();
    const Vector3 point = (owner != nullptr ? owner->position() : transform()->position()) + stayPosition + _currentStayPosition;
    // The time allowed uses the unscaled runSpeed: 6 units at 3 per second give 2 seconds. A
    // runSpeed of zero gives no time, so the next Update draws again.
    _currentStayPosTime = runSpeed > 0.0f ? M::Distance(transform()->position(), point) / runSpeed : 0.0f;
}

void PetRun::Update()
{
    const float dt = Engine::Time::deltaTime();
    const LogicPlayer* owner = _owner();
    const PlayerInfo* info = owner != nullptr ? owner->info.get() : nullptr;
    if (info == nullptr || info->hp <= 0 || !info->initialized) {
        return;
    }
    Engine::Transform* tf = transform();
    const Vector3 target = _getTargetPosition();
    const float v = RealSpeed();
    const float d0 = M::Distance(tf->position(), target);
    tf->SetPosition(tf->position() + _currentDirection * (dt * v));

    _currentStayPosTime -= dt;
    if (dt * v >= d0 || _currentStayPosTime <= 0.0f) {
        // The new offset counts from the next frame, since target was already computed above.
        _newWanderOffset();
    }

    const Vector3 delta = target - tf->position();
    const float dist = M::Magnitude(delta);
    const float g = dt * speedChangeRatio;
    Vector3 heading = _currentDirection * _currentSpeed + M::Normalize(delta) * g;
    if (dist > stayPositionRadius) {
        // Beyond the radius the pull grows with the excess distance: at distance 3, radius 1, g
        // 0.02 and ratio 5 it is 0.2.
        heading = M::Normalize(heading) * _currentSpeed +
            M::Normalize(delta) * g * (dist - stayPositionRadius) * directionExtraChangeRatio;
    }
    const float m = M::Magnitude(heading);
    _currentDirection = M::Normalize(heading);

    // This is the speed that braking at speedChangeRatio can still stop within dist: at 8 units
    // and ratio 1 it is 4, which runSpeed 3 then caps.
    const float wanted = dist > 2.0f * stayPositionRadius && speedChangeRatio > 0.0f
        ? std::sqrt(2.0f * dist / speedChangeRatio) * speedChangeRatio
        : walkSpeed;
    const float cap = std::min(wanted, runSpeed);
    // A heading pulled against the current motion gets shorter, so m slows the pet through sharp
    // turns.
    const float goal = std::min(cap, m);
    if (_currentSpeed > goal) {
        _currentSpeed -= std::min(g, _currentSpeed - goal);
    } else {
        _currentSpeed += std::min(g, goal - _currentSpeed);
    }

    // At walking pace the facing stays as it is. The zero check keeps LookRotation from getting a
    // vector without direction.
    if (cap > walkSpeed && !isOnAttack && heading != Vector3(0.0f)) {
        const Vector3 e = M::EulerAngles(M::LookRotation(heading));
        const Engine::Quaternion yaw = M::Euler(0.0f, e.y, 0.0f);
        tf->SetRotation(M::Slerp(tf->rotation(), yaw, dt * turnSpeed));
    }
}

} // namespace Game
