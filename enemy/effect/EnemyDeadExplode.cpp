/*
 * Spawns a pooled explosion at the place and rotation the enemy had when PlayEffect was called.
 * Depending on delayTime, _explode runs at once or from a timer, and it books the instance's
 * return to the pool.
 */
#include "enemy/effect/EnemyDeadExplode.h"

#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameUnscaledCallback.h"

QV_REGISTER_TYPE(EnemyDeadExplode)

void EnemyDeadExplode::PlayEffect(Engine::GameObject* enemy)
{
    if (enemy == nullptr) {
        return;
    }
    _enemyPos = enemy->transform()->position();
    _enemyRotation = enemy->transform()->rotation();
    if (delayTime <= 0) {
        _explode(explodePrefab.get(), _enemyPos, _enemyRotation, explodeTime);
        return;
    }
    // The template is held by handle: the timer goes with the scene, and a template gone
    // meanwhile explodes nothing.
    const Engine::Ref<Engine::GameObject> prefab = explodePrefab;
    // Copied into locals so that the timer's callback needs neither this component nor the enemy,
    // which may both be gone by then.
    const Engine::Vector3 position = _enemyPos;
    const Engine::Quaternion rotation = _enemyRotation;
    const float seconds = explodeTime;
    Game::GameLogicGlobal* run = Game::GameLogicGlobal::getInstance();
    // The timer takes a point in logic time, not a duration: at timeCount 5000 a delay of 800 is
    // due at 5800.
    run->timer.AddTimer(run->timeCount + delayTime, [prefab, position, rotation, seconds](int) {
        _explode(prefab.get(), position, rotation, seconds);
        return false;
    }, true);
}

void EnemyDeadExplode::_explode(
    const Engine::GameObject* prefab, const Engine::Vector3& position, const Engine::Quaternion& rotation, float explodeTime)
{
    if (prefab == nullptr) {
        return;
    }
    Engine::GameObject* instance = Utility::GameObjectPool::Fetch(prefab);
    if (instance == nullptr) {
        return;
    }
    instance->transform()->SetPositionAndRotation(position, rotation);
    // Held by handle, so an instance destroyed before the time is up is not returned.
    const Engine::Ref<Engine::GameObject> kept(instance);
    Utility::GameUnscaledCallback::DelayCallback(instance, explodeTime, [kept](bool) {
        if (Engine::GameObject* go = kept.get()) {
            Utility::GameObjectPool::Return(go);
        }
    });
}
