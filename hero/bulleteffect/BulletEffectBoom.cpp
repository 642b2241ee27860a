/*
 * Turns one shot into one or more blasts, each damaging and pushing the units around it.
 * InternalDoEffect scales the object, takes the repeat count out of the shared record, sets off
 * the first blast through the base call and then books the later ones. _doEffect queries a sphere,
 * passes accepted units with no wall between to _hit, books the end of the effect and may start a
 * Dot. The push is left in GameGlobalParam around the damage call rather than passed as an
 * argument.
 */
#include "hero/bulleteffect/BulletEffectBoom.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/container/Int32.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "hero/bulleteffect/Dot.h"
#include "hero/bulleteffect/OverlapHits.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>

QV_REGISTER_TYPE(BulletEffectBoom)

float BulletEffectBoom::_enlargement(const BulletExtraInfo::Ptr& extra)
{
    if (extra && extra->boomEnhance > 0) {
        // The enhancement counts in thousandths: 500 gives 1500 / 1000 = 1.5, so a boomRadius of 2
        // reaches 3.
        return (static_cast<float>(extra->boomEnhance) + 1000.0f) / 1000.0f;
    }
    return 1.0f;
}

void BulletEffectBoom::InternalDoEffect(const Engine::GameObject* effectPrefab, const Engine::Vector3& pos,
    const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
    const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    const float s = _enlargement(extra);
    transform()->SetLocalScale(Engine::Vector3(s));
    int n = 1;
    // The count includes the blast set off at once, so 3 books two more. It has to be zeroed
    // before the base call and the copies below, which share this record and would otherwise book
    // repeats of their own.
    if (extra && extra->boomRepeatTimes >= 1) {
        n = extra->boomRepeatTimes;
        // The record is the shot's: later effects of the shot blast once.
        extra->boomRepeatTimes = 0;
    }
    BulletEffect::InternalDoEffect(effectPrefab, pos, rotate, damage, checkFunc, damageFunc, extra);
    if (n <= 1 || effectPrefab == nullptr) {
        return;
    }
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    const int interval = extra->boomRepeatInterval;
    Engine::Ref<Engine::GameObject> prefab(const_cast<Engine::GameObject*>(effectPrefab));
    for (int i = 1; i < n; ++i) {
        const int due = Utility::SaturatingAdd(run.timeCount, Utility::SaturatingMul(i, interval));
        run.timer.AddTimer(
            due,
            [prefab, pos, rotate, damage, checkFunc, damageFunc, extra](int) {
                if (const Engine::GameObject* p = prefab.get()) {
                    Engine::GameObject* go = Engine::Instantiate(p);
                    if (auto* effect = go->GetComponent<BulletEffect>()) {
                        effect->InternalDoEffect(p, pos, rotate, damage, checkFunc, damageFunc, extra);
                    }
                }
                return false;
            },
            true);
    }
}

void BulletEffectBoom::_doEffect(float, const Gun::ShootCheckTarget&, const Gun::ShootTarget&, const BulletExtraInfo::Ptr&)
{
    const float r = _enlargement(_extra) * boomRadius;
    bombEffects.Play();
    const Engine::Vector3 c = transform()->position();
    const PlayerController* squad = PlayerController::getInstance();
    const int obstacleLayer = squad != nullptr ? squad->obstacleLayer : 0;
    // A killing hit can set off another area query on the shared buffer: walk a copy.
    const Game::OverlapHits hits = Game::OverlapHits::Sphere(c, r, Engine::Physics::kAllLayers);
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* unit = collider->gameObject();
        if (!_checkFunc || !_checkFunc(unit)) {
            continue;
        }
        Engine::Vector3 v = collider->transform()->position() - c;
        // Only the level offset counts: the wall ray runs flat at the blast's height, and a unit
        // straight above or below gives length 0 and skips the ray.
        v.y = 0.0f;
        const float len = Engine::Math::Magnitude(v);
        if (len > 0.0f && Engine::Physics::Raycast(c, v, len, obstacleLayer)) {
            continue; // behind a wall
        }
        _hit(unit, c, v, obstacleLayer);
    }

    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Ref<BulletEffectBoom> effect(this);
    Utility::GameUnscaledCallback::DelayCallback(gameObject(), boomDurationTime, [self, effect](bool destroyed) {
        if (destroyed) {
            return;
        }
        // The next effect takes its pose from this transform, so completion has to come before
        // Destroy.
        if (BulletEffectBoom* e = effect.get()) {
            e->_onEffectComplete();
        }
        if (Engine::GameObject* obj = self.get()) {
            Engine::Destroy(obj);
        }
    });

    if (dotCount > 0 && dotEffect) {
        Engine::GameObject* dotObj = Utility::GameObjectPool::Fetch(dotEffect.get());
        if (dotObj == nullptr) {
            return;
        }
        dotObj->transform()->SetPosition(c);
        if (Dot* dot = dotObj->GetComponent<Dot>()) {
            dot->StartDot(dotCount, dotInterval, _damage, dotIntervalKey, r, _checkFunc, _damageFunc, _extra);
        }
    }
}

void BulletEffectBoom::_hit(Engine::GameObject* unit, const Engine::Vector3& c, const Engine::Vector3& v, int obstacleLayer)
{
    GameGlobalParam& global = *GameGlobalParam::getInstance();
    if (beatBackDistance > 0.0f) {
        const Engine::Vector3 unitPos = unit->transform()->position();
        // The push is tested from the unit outwards and cut short at a wall: a distance of 4 at
        // ratio 0.5 gives 2, and a wall 1.2 away leaves 1.2. The lifted origin keeps the ray at
        // least beatBackHeightMin high.
        const Engine::Vector3 o(unitPos.x, std::max(c.y, beatBackHeightMin), unitPos.z);
        float u = beatBackDistance * GameGlobalParam::GetBeatBackForceRatio(unit);
        Engine::RaycastHit hit;
        if (u > 0.0f && Engine::Physics::Raycast(o, v, hit, u, obstacleLayer)) {
            u = Engine::Math::Distance(o, hit.point);
        }
        if (u > 0.0f) {
            global.beatBack = true;
            global.beatBackSpeed = beatBackSpeed;
            global.beatBackForce = Engine::Math::Normalize(v) * u;
        }
    }
    if (_damageFunc) {
        _damageFunc(unit, _damage, _accuracy(), _style());
    }
    // Cleared after each unit, so one that gets no push doesn't inherit the last one's.
    global.beatBack = false;
}
