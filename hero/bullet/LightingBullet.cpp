/*
 * Splits a bolt into a strike and a drawing: Shoot deals the damage and spawns the hit effects at
 * once, and Update then redraws the line and counts time until the bolt ends. _hasFire says that
 * the line is being drawn, while _inFlight says that the object still has to go back to the pool.
 * Keeping the two apart lets StopShoot end the drawing at any moment and leave the return to the
 * next Update. _finish clears _inFlight as it returns the object, so a second call for the same
 * shot does not return it again.
 */
#include "hero/bullet/LightingBullet.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/runtime/GameTransform.h"
#include "hero/bullet/BulletRules.h"

QV_REGISTER_TYPE(LightingBullet)

void LightingBullet::Awake() { _line = gameObject()->GetComponentInChildren<Engine::LineRenderer>(true); }

void LightingBullet::Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition, const Engine::Vector3&,
    const Game::GameTransform* target, const Engine::Vector3&, float damage, const Gun::ShootCheckTarget& checkFunc,
    const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    // Set before the early exit below, because _finish returns the object to the pool only while
    // this is true.
    _inFlight = true;
    Engine::Transform* end = target != nullptr ? target->realTransform.get() : nullptr;
    if (self == nullptr || end == nullptr) {
        _finish();
        return;
    }
    _self = self;
    // Kept as an offset so that the start of the line moves along with the shooter.
    _startPosition = muzzlePosition - self->position();
    _end = end;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    _damage = damage;
    _hasFire = true;
    _fireTime = 0.0f;
    // The check is not asked: a bolt always strikes what it was aimed at.
    if (_damageFunc) {
        _damageFunc(end->gameObject(), _damage, extra ? extra->accuracy : 0, extra ? extra->style : 0);
    }
    for (const auto& prefab : bombPrefabs) {
        const Engine::GameObject* p = prefab.get();
        if (p == nullptr) {
            continue;
        }
        Engine::GameObject* effect = Engine::Instantiate(p,
            Engine::Vector3(target->position.x, muzzlePosition.y, target->position.z), Engine::Math::Identity());
        const Engine::ParticleSystem* particles = effect->GetComponent<Engine::ParticleSystem>();
        Engine::Destroy(effect, particles != nullptr ? particles->duration : 0.0f);
    }
}

void LightingBullet::StopShoot()
{
    _hasFire = false;
    if (Engine::LineRenderer* line = _line.get()) {
        line->SetPositionCount(0);
    }
}

void LightingBullet::Update()
{
    if (!_hasFire) {
        if (_inFlight) {
            _finish(); // stopped from outside: back to the pool now
        }
        return;
    }
    // Tested before drawing: with a duration of 0.25 and frames of 0.1 s the bolt is drawn at 0,
    // 0.1 and 0.2 s and ends in the fourth Update.
    if (_fireTime >= duration || !_self) {
        // _finish does not touch the line, so it is emptied here before the object is pooled.
        StopShoot();
        _finish();
        return;
    }
    _draw();
    _fireTime += Engine::Time::deltaTime();
}

void LightingBullet::_draw()
{
    const Engine::Transform* end = _end.get();
    const Engine::Transform* self = _self.get();
    Engine::LineRenderer* line = _line.get();
    if (end == nullptr || self == nullptr || line == nullptr) {
        return;
    }
    const Engine::Vector3 s = self->position() + _startPosition;
    const Engine::Vector3 e = end->position();
    // One point for each whole unit of distance, plus two: 4.6 units give 6 points. Even a
    // distance of 0 gives 2, so the division by n - 1 below cannot be by zero.
    const int n = static_cast<int>(Engine::Math::Distance(s, e)) + 2;
    _points.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Engine::Vector3 p = Engine::Math::Lerp(s, e, static_cast<float>(i) / static_cast<float>(n - 1));
        // The first and last points get no jitter, so the bolt stays attached to the muzzle and
        // the unit.
        if (i > 0 && i < n - 1) {
            p.x += Engine::Random::Range(-offset, offset);
            p.y += Engine::Random::Range(-offset, offset);
            p.z += Engine::Random::Range(-offset, offset);
        }
        _points[static_cast<size_t>(i)] = p;
    }
    line->SetPositions(_points);
}

void LightingBullet::_finish()
{
    _hasFire = false;
    _self = nullptr;
    _extra.Reset();
    if (!_inFlight) {
        return;
    }
    _inFlight = false;
    Game::BulletRules::ReturnToPool(gameObject());
}
