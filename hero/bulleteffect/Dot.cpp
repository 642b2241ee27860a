/*
 * Counts frame time and, each time the interval is full, hits the units in the sphere. StartDot
 * fills the fields and raises _isBoom last; Update does nothing until then, and after the last
 * pass drops the flag and gives the object back to the pool. OnEnable also clears the flag, so
 * StartDot has to come after the area is enabled.
 */
#include "hero/bulleteffect/Dot.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"

#include <cmath>

QV_REGISTER_TYPE(Dot)

void Dot::StartDot(int count, float interval, float damage, int damageCoolDownKey, float radius,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    if (count < 1) {
        _isBoom = false;
        Utility::GameObjectPool::Return(gameObject());
        return;
    }
    _dotCount = count;
    _dotInterval = interval;
    _damage = damage;
    _damageCoolDownKey = damageCoolDownKey;
    _radius = radius;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    // The first hit comes in the next frame.
    _timeTick = interval;
    // An originalScale of 2 and a radius of 3 give a scale of 1.5.
    if (originalScale > 0.0f) {
        transform()->SetLocalScale(Engine::Vector3(radius / originalScale));
    }
    _isBoom = true;
}

void Dot::OnEnable() { _isBoom = false; }

void Dot::Update()
{
    if (!_isBoom) {
        return;
    }
    _timeTick += Engine::Time::deltaTime();
    if (_timeTick < _dotInterval) {
        return;
    }
    // Time past the interval is dropped: at 0.2 s frames an interval of 0.5 hits every third
    // frame.
    _timeTick = 0.0f;
    _hitPass();
    --_dotCount;
    if (_dotCount <= 0) {
        _isBoom = false;
        // The shot's record and callbacks are not kept past the last hit.
        _extra.Reset();
        _checkFunc = nullptr;
        _damageFunc = nullptr;
        Utility::GameObjectPool::Return(gameObject());
    }
}

void Dot::_hitPass()
{
    const int count = Engine::Physics::OverlapSphereNonAlloc(transform()->position(), _radius, _enemies,
        Engine::Physics::kAllLayers);
    const int accuracy = _extra ? _extra->accuracy : 0;
    const int style = _extra ? _extra->style : 0;
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = _enemies[static_cast<size_t>(i)];
        // Tested at each turn, since a damage call earlier in the pass can remove a unit found by
        // the query.
        if (!Engine::IsAlive(collider) || !Engine::IsAlive(collider->gameObject())) {
            continue;
        }
        Engine::GameObject* unit = collider->gameObject();
        // _isCoolingDown must stay last: it starts the wait when it answers false for a keyed
        // hero, so a unit refused by _checkFunc must not get that far.
        if (!_checkFunc || !_checkFunc(unit) || _isCoolingDown(unit)) {
            continue;
        }
        if (_damageFunc) {
            _damageFunc(unit, _damage, accuracy, style);
        }
    }
}

bool Dot::_isCoolingDown(const Engine::GameObject* unit)
{
    if (_damageCoolDownKey <= 0) {
        return false;
    }
    const Game::PlayerCtrl* hero = unit->GetComponent<Game::PlayerCtrl>();
    if (hero == nullptr || hero->logic.info == nullptr) {
        return false;
    }
    if (!_damageCoolDownInstance) {
        _damageCoolDownInstance.emplace("Dot");
    }
    // Seconds become logic ms, so 0.25 gives 250. A hero id without a slot also gets false from
    // the store and counts as cooling down, so it isn't hit.
    const int coolDown = static_cast<int>(std::floor(_dotInterval * 1000.0f));
    return !_damageCoolDownInstance->TryUpdateCoolDownTime(hero->logic.info->tmplId, _damageCoolDownKey, coolDown);
}
