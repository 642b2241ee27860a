/*
 * Moves a mine between two states told apart by _isGroundStyle: in flight FixedUpdate pushes it
 * along _shootDirection, and on the ground it searches for targets at intervals. OnTriggerEnter
 * lands it or sets it off on contact, and _doTriggerFly lifts it back into flight toward a target.
 * _leftDurationTime runs down in both states and ends the mine at zero. Each way to blast goes
 * through _doBoom, which uses the shot's damage, callbacks and modifiers before the object returns
 * to the pool.
 */
#include "hero/bullet/MineBullet.h"

#include "enemy/attack/EnemyAttack.h"
#include "enemy/boss/EnemyAttackSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/GameObjectPool.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/bullet/BulletRules.h"
#include "hero/bulleteffect/BulletEffect.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "hero/roster/PlayerInfo.h"
#include "skill/global/BuffGlobalValueMgr.h"

#include <cstdio>
#include <string>

using Game::BulletRules;

QV_REGISTER_TYPE(MineBullet)

namespace {

std::string Fmt(const Engine::Vector3& v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
        static_cast<double>(v.z));
    return buf;
}

// Gives the hero only if its info and buffs exist too, so callers may follow those pointers
// without testing them again.
const Game::PlayerCtrl* HeroOf(const Engine::Transform* t)
{
    if (t == nullptr) {
        return nullptr;
    }
    const Game::PlayerCtrl* hero = t->gameObject()->GetComponent<Game::PlayerCtrl>();
    return hero != nullptr && hero->logic.info != nullptr && hero->logic.info->buffs != nullptr ? hero : nullptr;
}

} // namespace

void MineBullet::Awake() { BulletRules::RegisterHitEffects(bombPrefabs); }

// The bonus counts in thousandths: a radius of 4 with a global value of 500 becomes 4 * 1.5 = 6. A
// key of 0 or less leaves the radius as configured.
float MineBullet::GetRealTriggerRadius() const
{
    if (flyTriggerRadiusGlobalValueKey <= 0) {
        return flyTriggerRadius;
    }
    const float g = Skill::BuffGlobalValueMgr::getInstance()->GetEffectValue(flyTriggerRadiusGlobalValueKey);
    return flyTriggerRadius * (g / 1000.0f + 1.0f);
}

void MineBullet::Shoot(Engine::Transform* self, const Engine::Vector3& muzzlePosition,
    const Engine::Vector3& muzzleDirection, const Game::GameTransform*, const Engine::Vector3&, float damage,
    const Gun::ShootCheckTarget& checkFunc, const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    _shootDirection = Engine::Math::Normalize(muzzleDirection);
    transform()->SetPositionAndRotation(muzzlePosition, Engine::Math::Identity());
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    _shootRealSpeed = BulletRules::RealSpeed(speed, speedGlobalValueKey);
    _self = self;
    _isGroundStyle = false;
    _groundTick = 0.0f;
    _isCanFly = false;
    _leftDurationTime = maxDurationTime;
    if (const Engine::GameObject* warnPrefab = boomWarnPrefab.get()) {
        // A marker still held is reused; _doBoom gives it back and clears the reference, after
        // which the next shot fetches one again.
        if (!_boomWarn) {
            _boomWarn = Utility::GameObjectPool::Fetch(warnPrefab);
        }
        if (Engine::GameObject* warn = _boomWarn.get()) {
            warn->transform()->SetPositionAndRotation(muzzlePosition, Engine::Math::Identity());
            warn->transform()->SetLocalScale(Engine::Vector3(boomWarnScale));
        }
    }
}

void MineBullet::FixedUpdate()
{
    const float dt = Engine::Time::fixedDeltaTime();
    _leftDurationTime -= dt;
    if (_leftDurationTime <= 0.0f) {
        if (!_isGroundStyle) {
            // Flies just the part of the step that was left. With 0.005 s remaining and a step of
            // 0.02 the timer is now -0.015, so the mine moves for 0.005 s and a hop does not
            // overshoot its target.
            _doFly(dt + _leftDurationTime);
        }
        _doBoom();
        return;
    }
    if (_isGroundStyle) {
        _doGround(dt);
    } else {
        _doFly(dt);
    }
}

void MineBullet::_doFly(float deltaTime)
{
    transform()->Translate(_shootDirection * _shootRealSpeed * deltaTime, true);
}

// Waits until kGroundCheckTime has built up, then tries a hop before a blast on the spot, so a
// target that both searches would find is hopped at. The hero is asked first, and a failed hop
// search clears _isCanFly so that the next check asks again.
void MineBullet::_doGround(float deltaTime)
{
    _groundTick += deltaTime;
    if (_groundTick < kGroundCheckTime) {
        return;
    }
    _groundTick = 0.0f;
    if (!_isCanFly) {
        if (!_heroAllowsFlying()) {
            if (_isTriggerBoom()) {
                _doBoom();
            }
            return;
        }
        _isCanFly = true;
    }
    if (_doTriggerFly()) {
        return;
    }
    _isCanFly = false;
    if (_isTriggerBoom()) {
        _doBoom();
    }
}

bool MineBullet::_heroAllowsFlying() const
{
    if (flyCustomKey <= 0) {
        return false;
    }
    const Game::PlayerCtrl* hero = HeroOf(_self.get());
    return hero != nullptr && hero->logic.info->buffs->GetCustomParam(flyCustomKey) > 0;
}

// Takes the first match in the order of the overlap results, not the nearest. The sphere is
// centred on the mine itself, but the sight line runs level at flyHeight, so obstacles lying
// wholly below that height do not block it.
bool MineBullet::_findTarget(float radius, bool logBlocked, Engine::Vector3& offset) const
{
    const Engine::Vector3 here = transform()->position();
    const Engine::Vector3 p(here.x, flyHeight, here.z);
    const Game::OverlapHits hits = Game::OverlapHits::Sphere(here, radius, Engine::Physics::kAllLayers);
    for (Engine::Collider* collider : hits) {
        if (!_checkFunc || !_checkFunc(collider->gameObject())) {
            continue;
        }
        const Engine::Vector3 pos = collider->transform()->position();
        Engine::Vector3 v = pos - p;
        v.y = 0.0f;
        const float len = Engine::Math::Magnitude(v);
        // A target straight above or below leaves no direction to cast along and counts as
        // visible.
        if (len > 0.0f && Engine::Physics::Raycast(p, v, len, obstacleLayer)) {
            if (logBlocked) {
                Engine::Debug::Log("target " + Fmt(pos) + "/" + Fmt(p) + " block with obstacle");
            }
            continue;
        }
        offset = v;
        return true;
    }
    return false;
}

bool MineBullet::_isTriggerBoom() const
{
    Engine::Vector3 v;
    return _findTarget(triggerBoomRadius, true, v);
}

bool MineBullet::_doTriggerFly()
{
    Engine::Vector3 v;
    if (!_findTarget(GetRealTriggerRadius(), false, v)) {
        return false;
    }
    _shootDirection = Engine::Math::Normalize(v);
    const Engine::Vector3 here = transform()->position();
    transform()->SetPosition(Engine::Vector3(here.x, flyHeight, here.z));
    // Back in flight, FixedUpdate moves the mine again and _onBlastHit counts the blast as one
    // from the air.
    _isGroundStyle = false;
    // The time runs out as the mine arrives above the target, and it blasts there.
    _leftDurationTime = _shootRealSpeed > 0.0f ? Engine::Math::Magnitude(v) / _shootRealSpeed : 0.0f;
    return true;
}

// The order of the tests matters. An acceptable target sets the mine off in either state, without
// a sight check. Ground comes before obstacles, so an object in both masks lands a flying mine but
// blasts one that already lies on the ground.
void MineBullet::OnTriggerEnter(Engine::Collider* other)
{
    if (!gameObject()->activeInHierarchy() || !Engine::IsAlive(other)) {
        return;
    }
    Engine::GameObject* obj = other->gameObject();
    if (Engine::IsAlive(obj) && _checkFunc && _checkFunc(obj)) {
        _doBoom();
        return;
    }
    if (!_isGroundStyle && BulletRules::InLayerMask(obj, groundLayer)) {
        const Engine::Vector3 here = transform()->position();
        transform()->SetPosition(Engine::Vector3(here.x, 0.0f, here.z));
        _isGroundStyle = true;
        return;
    }
    if (BulletRules::InLayerMask(obj, obstacleLayer)) {
        _doBoom();
    }
}

void MineBullet::_doBoom()
{
    if (const Engine::GameObject* prefab = boomPrefab.get()) {
        // The callback looks the mine up through this reference on each hit, so a hit reported
        // after the mine is destroyed does nothing.
        const Engine::Ref<MineBullet> mine(this);
        BulletEffect::DoEffect(prefab, transform()->position(), transform()->rotation(), _damage, _checkFunc,
            [mine](Engine::GameObject* unit, float damage, int accuracy, int style) {
                if (const MineBullet* m = mine.get()) {
                    m->_onBlastHit(unit, damage, accuracy, style);
                }
            },
            _extra);
    }
    if (Engine::GameObject* warn = _boomWarn.get()) {
        Utility::GameObjectPool::Return(warn);
    }
    _boomWarn = nullptr;
    // Dropped after the effect has been given the modifiers, and before the object can be reused
    // from the pool.
    _extra.Reset();
    BulletRules::ReturnToPool(gameObject());
}

void MineBullet::_onBlastHit(Engine::GameObject* unit, float damage, int accuracy, int style) const
{
    // Dealing damage may destroy the unit, so it is held by a reference that can be tested before
    // its components are searched.
    const Engine::Ref<Engine::GameObject> target(unit);
    if (_damageFunc) {
        _damageFunc(unit, damage, accuracy, style);
    }
    if (_isGroundStyle || !target) {
        return;
    }
    const Game::PlayerCtrl* hero = HeroOf(_self.get());
    if (hero == nullptr) {
        return;
    }
    Game::PlayerBuffs& buffs = *hero->logic.info->buffs;
    constexpr auto kTrigger = Skill::BuffOwner::TriggerBuffTime::Time_MineBullet_FlyStyle_BoomToDamage;
    if (const EnemyAttack* brain = target->GetComponentInChildren<EnemyAttack>()) {
        buffs.CaculateTriggerTime(kTrigger, brain->buffOwner.get(), 0);
    }
    if (const EnemyAttackSkill* boss = target->GetComponentInChildren<EnemyAttackSkill>()) {
        buffs.CaculateTriggerTime(kTrigger, boss->buffOwner.get(), 0);
    }
}
