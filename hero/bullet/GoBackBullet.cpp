/*
 * Runs a pooled bullet through three phases in fixed steps: out, pause and back. Shoot resets the
 * shared state and picks a straight or an arced way out; _turnBack switches to the pause, and the
 * pause timer then releases the return. While returning, the heading is aimed at the shooter anew
 * in each step. Contacts can cut a phase short, and every ending goes through _end, which gives
 * the object back to the pool.
 */
#include "hero/bullet/GoBackBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "hero/bullet/BulletRules.h"

using Game::BulletRules;

QV_REGISTER_TYPE(GoBackBullet)

void GoBackBullet::Awake() { BulletRules::RegisterHitEffects(bombPrefabs); }

void GoBackBullet::Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform*, const Engine::Vector3& targetPosition,
    float damage, const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc,
    const BulletExtraInfo::Ptr& extra)
{
    shootDirection = BulletRules::Flat(muzzleDirection);
    transform()->SetPositionAndRotation(muzzlePosition, Engine::Math::LookRotation(shootDirection));
    const float realGo = BulletRules::RealSpeed(goSpeed, speedGlobalValueKey);
    if (parabolaGo) {
        _parabolaCenter = (muzzlePosition + targetPosition) * 0.5f;
        // The arc turns about a point below the midpoint, which makes it bow upward. From (0, 1,
        // 0) to (0, 1, 6) the centre is (0, -3, 3) and both offsets are 5 long, so halfway the
        // bullet is at (0, 2, 3), one above the muzzle.
        _parabolaCenter.y -= FlyRadius;
        _parabolaStart = muzzlePosition - _parabolaCenter;
        _parabolaTarget = targetPosition - _parabolaCenter;
        _parabolaTimeTick = 0.0f;
        // A target on the muzzle gives an endless speed: the arc ends in the first step.
        goRealSpeed = realGo / Engine::Math::Distance(muzzlePosition, targetPosition);
    } else {
        goRealSpeed = realGo;
    }
    _self = self;
    durationTime = 0.0f;
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _goDistanceTick = 0.0f;
    backRealSpeed = BulletRules::RealSpeed(backSpeed, speedGlobalValueKey);
    _extra = extra;
    _delayGoBackTick = 0.0f;
    _isGoBack = false;
    ShowBulletModel(0);
    OnShoot();
}

void GoBackBullet::ShowBulletModel(int idx)
{
    for (size_t i = 0; i < bulletModel.size(); ++i) {
        Engine::GameObject* model = bulletModel[i].get();
        if (model == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == idx) {
            // A look that is already on is left alone, so its effect doesn't restart. The effects
            // list may be shorter than the list of looks.
            if (!model->activeSelf()) {
                model->SetActive(true);
                if (i < bulletShowEffects.size()) {
                    bulletShowEffects[i].Play();
                }
            }
        } else if (model->activeSelf()) {
            model->SetActive(false);
        }
    }
}

void GoBackBullet::OnMove(float timeTick) { transform()->Translate(shootDirection * timeTick, true); }

void GoBackBullet::OnParabolaMove(float timeTick)
{
    _parabolaTimeTick += timeTick;
    if (_parabolaTimeTick < 1.0f) {
        transform()->SetPosition(
            _parabolaCenter + Engine::Math::Slerp(_parabolaStart, _parabolaTarget, _parabolaTimeTick));
        return;
    }
    // The last step may run past 1, so the bullet is set exactly on the target point instead of
    // beyond it.
    transform()->SetPosition(_parabolaCenter + _parabolaTarget);
    if (!_isGoBack) {
        _turnBack();
    }
}

void GoBackBullet::_turnBack()
{
    _isGoBack = true;
    ShowBulletModel(1);
}

void GoBackBullet::FixedUpdate()
{
    const float dt = Engine::Time::fixedDeltaTime();
    durationTime += dt;
    if (!(durationTime < maxDurationTime)) {
        _end();
        return;
    }
    if (!_isGoBack) {
        const float step = dt * goRealSpeed;
        if (parabolaGo) {
            OnParabolaMove(step);
        } else {
            _goDistanceTick += step;
            OnMove(step);
            // Tested after the move, so the turn can come up to one step late: with a limit of 5
            // and steps of 0.4 the bullet turns at about 5.2.
            if (goMaxDistance > 0.0f && _goDistanceTick >= goMaxDistance) {
                _turnBack();
            }
        }
        return;
    }
    if (_delayGoBackTick >= 0.0f) {
        // With a delay of 0.05 and steps of 0.02 the bullet waits three steps and starts back in
        // the fourth. A delay of 0 lets it move in the first step after the turn. The -1 set below
        // keeps this block from running again in the same flight.
        if (_delayGoBackTick < delayGoBack) {
            _delayGoBackTick += dt;
            return;
        }
        _delayGoBackTick = -1.0f;
        ShowBulletModel(2);
    }
    if (disappearDistanceToSelf < 0.0f) {
        _end();
        return;
    }
    // The shooter's position is read in each step, so a moving shooter is still reached. If the
    // shooter is gone, the bullet keeps its heading until a contact or the time limit ends it.
    if (const Engine::Transform* self = _self.get()) {
        Engine::Vector3 v = self->position() - transform()->position();
        v.y = 0.0f;
        // This step's travel is added so that the bullet ends before it can overshoot: a distance
        // of 1 and a speed of 20 at 0.02 s end it within 1.4. With a back speed of 0 or more, v is
        // never zero past this point and can be normalised.
        if (Engine::Math::Magnitude(v) <= disappearDistanceToSelf + dt * backRealSpeed) {
            _end();
            return;
        }
        shootDirection = Engine::Math::Normalize(v);
        transform()->SetRotation(Engine::Math::LookRotation(shootDirection));
    }
    OnMove(dt * backRealSpeed);
}

void GoBackBullet::OnTriggerEnter(Engine::Collider* other)
{
    if (!gameObject()->activeInHierarchy() || !Engine::IsAlive(other)) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    if (Engine::IsAlive(obj) && _checkFunc && _checkFunc(obj)) {
        // The damage callback may destroy the unit; the reference then yields null and no effect
        // is shown on it.
        const Engine::Ref<Engine::GameObject> hit(obj);
        if (_damage > 0.0f && _damageFunc) {
            _damageFunc(obj, _damage, _extra ? _extra->accuracy : 0, _extra ? _extra->style : 0);
        }
        if (Engine::GameObject* alive = hit.get()) {
            BulletRules::ShowHitEffects(bombPrefabs, alive, transform()->position());
        }
        _end();
        return;
    }
    // A bullet with an arced way out ignores obstacles in all its phases, the straight return
    // included.
    if (!BulletRules::InLayerMask(obj, obstacleLayer) || parabolaGo) {
        return;
    }
    BulletRules::ObstacleBursts(obstacleBombPrefabs, transform()->position());
    if (_isGoBack) {
        _end();
    } else {
        _turnBack();
    }
}

void GoBackBullet::_end()
{
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}
