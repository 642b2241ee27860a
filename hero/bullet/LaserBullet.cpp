/*
 * Deals a beam's damage at once and then only draws it. Shoot records the shooter, the aim point
 * and the widths, and hits the units inside a capsule along the beam. Update then redraws the two
 * lines in each frame as they grow, hold and thin out, following the shooter and stopping at
 * obstacles. StopShoot ends the beam, whether its time is up, its shooter is gone or a caller asks
 * for it.
 */
#include "hero/bullet/LaserBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletRules.h"

using Game::BulletRules;

QV_REGISTER_TYPE(LaserBullet)

void LaserBullet::Awake()
{
    BulletRules::RegisterHitEffects(bombPrefabs);
    // The two points are the beam's start and end; Update writes them by index, so the size has to
    // be set beforehand.
    _linePositions.assign(2, Engine::Vector3(0.0f));
}

Engine::Vector3 LaserBullet::_beamEnd(const Engine::Vector3& start, const Engine::Vector3& d) const
{
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(start, d, hit, lineLength, obstacleLayer)) {
        // The end lies past the hit point by the outer width, so that width must be set before
        // this is called. With no obstacle the beam has its full length.
        return hit.point + d * _outerWidth;
    }
    return start + d * lineLength;
}

void LaserBullet::_setWidths(float inner, float outer) const
{
    if (Engine::LineRenderer* line = lineInner.get()) {
        line->startWidth = inner;
        line->endWidth = inner;
    }
    if (Engine::LineRenderer* line = lineOuter.get()) {
        line->startWidth = outer;
        line->endWidth = outer;
    }
}

void LaserBullet::Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform* target, const Engine::Vector3& targetPosition,
    float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
    const BulletExtraInfo::Ptr& extra)
{
    // Set before the shooter is checked, because StopShoot returns the object to the pool only
    // while this flag is on.
    _inFlight = true;
    if (self == nullptr) {
        StopShoot();
        return;
    }
    _self = self;
    // The shooter's rotation and the muzzle offset are kept as they were at the shot; Update turns
    // the offset by the change since then.
    _selfRotation = self->rotation();
    _selfDelta = muzzlePosition - self->position();
    const float l = Engine::Math::Distance(muzzlePosition, targetPosition);
    // The aim point lies along the muzzle direction at the target's distance, so the barrel
    // decides the heading and targetPosition gives only the distance and the height.
    const Engine::Vector3 e = muzzlePosition + Engine::Math::Normalize(muzzleDirection) * l;
    _targetPosition = Engine::Vector3(e.x, targetPosition.y, e.z);
    _damage = damage;
    gameObject()->SetActive(true);
    _timeTick = 0.0f;

    const float k = extra ? static_cast<float>(extra->laserEnhance) : 0.0f;
    // laserEnhance counts in thousandths: 500 makes the beam 1.5 times as wide. The inner width is
    // also the capsule's radius below, so the bonus widens the area that is hit.
    _innerWidth = innerWidth * (k + 1000.0f) / 1000.0f;
    _outerWidth = outerWidth * (k + 1000.0f) / 1000.0f;
    _setWidths(_innerWidth, _outerWidth);
    for (const auto& line : {lineInner, lineOuter}) {
        if (Engine::LineRenderer* l2 = line.get()) {
            // Drops the points left from the previous shot, so that the old beam doesn't show
            // until Update draws the new one.
            l2->SetPositionCount(0);
        }
    }

    const Engine::Vector3 d = BulletRules::Flat(_targetPosition - muzzlePosition);
    const Engine::Vector3 end = _beamEnd(muzzlePosition, d);
    const Engine::Transform* aimed = target != nullptr ? target->realTransform.get() : nullptr;
    // The callbacks in the loop may destroy the aimed unit, so it is reached afterwards through
    // this reference; the raw pointer serves only for comparison.
    const Engine::Ref<Engine::Transform> aimedRef(const_cast<Engine::Transform*>(aimed));
    bool aimedHit = false;
    const int count = Engine::Physics::OverlapCapsuleNonAlloc(muzzlePosition, end, _innerWidth, _temps, targetLayer);
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = _temps[static_cast<size_t>(i)];
        // Tested for each entry because a hit earlier in the loop may have destroyed a unit
        // further along the list.
        if (!Engine::IsAlive(collider) || !Engine::IsAlive(collider->gameObject())) {
            continue;
        }
        Engine::GameObject* unit = collider->gameObject();
        if (!checkFunc || !checkFunc(unit)) {
            continue;
        }
        if (aimed != nullptr && unit->transform() == aimed) {
            aimedHit = true;
        }
        _hit(unit, damageFunc, extra);
    }
    // The aimed unit takes its hit even when the capsule missed it, and the flag keeps it from
    // being hit twice.
    if (!aimedHit) {
        if (Engine::Transform* live = aimedRef.get()) {
            _hit(live->gameObject(), damageFunc, extra);
        }
    }
}

void LaserBullet::_hit(Engine::GameObject* unit, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra) const
{
    const Engine::Ref<Engine::GameObject> target(unit);
    const Engine::Vector3 pos = unit->transform()->position();
    BulletRules::ShowHitEffects(bombPrefabs, unit, Engine::Vector3(pos.x, _selfDelta.y, pos.z));
    // Damage comes last, since the callback may destroy the unit whose position and effects are
    // needed first.
    if (target && damageFunc) {
        damageFunc(unit, _damage, extra ? extra->accuracy : 0, extra ? extra->style : 0);
    }
}

void LaserBullet::StopShoot()
{
    _self = nullptr;
    // A second call stops here, so one shot gives its object back only once.
    if (!_inFlight) {
        return;
    }
    _inFlight = false;
    gameObject()->SetActive(false);
    BulletRules::ReturnToPool(gameObject());
}

void LaserBullet::Update()
{
    const Engine::Transform* self = _self.get();
    if (self == nullptr) {
        StopShoot(); // the shooter is gone: the beam ends rather than hang in the air
        return;
    }
    _timeTick += Engine::Time::deltaTime();
    // Only the change of heading is applied to the offset: a muzzle 1 up and 2 ahead of the
    // shooter stays 1 up and 2 ahead after the shooter turns on the spot.
    const Engine::Quaternion turn
        = Engine::Math::FromToRotation(Engine::Math::Forward(_selfRotation), Engine::Math::Forward(self->rotation()));
    const Engine::Vector3 s = self->position() + Engine::Math::Rotate(turn, _selfDelta);
    _linePositions[0] = s;
    // The aim point stays fixed in the world, so the beam pivots about it as the shooter moves.
    const Engine::Vector3 d = BulletRules::Flat(_targetPosition - s);
    const Engine::Vector3 f = s + d * lineLength;
    const Engine::Vector3 b = _beamEnd(s, d);
    Engine::Vector3 end = b;
    const float holdEnd = appearTime + durationTime;
    const float fadeEnd = holdEnd + disappearTime;
    if (_timeTick < appearTime) {
        // The tip runs toward the full length but stops at an obstacle: with 0.2 s to appear and a
        // length of 10, it is 5 out after 0.1 s. An appearTime of 0 skips this branch, so nothing
        // is divided by zero.
        end = Engine::Math::Lerp(s, f, _timeTick / appearTime);
        if (b != f && Engine::Math::Distance(s, end) > Engine::Math::Distance(s, b)) {
            end = b;
        }
    } else if (_timeTick < holdEnd) {
        end = b;
    } else if (_timeTick < fadeEnd) {
        // k falls from 1 to 0: with 0.1 s left of 0.5 the lines have a fifth of their width. It
        // scales the stored widths rather than the lines' current ones, so the shrinking doesn't
        // build up from frame to frame.
        const float k = (fadeEnd - _timeTick) / disappearTime;
        _setWidths(_innerWidth * k, _outerWidth * k);
    } else {
        StopShoot();
        return;
    }
    _linePositions[1] = end;
    _draw();
}

void LaserBullet::_draw() const
{
    for (const auto& line : {lineInner, lineOuter}) {
        if (Engine::LineRenderer* l = line.get()) {
            l->SetPositions(_linePositions);
        }
    }
}
