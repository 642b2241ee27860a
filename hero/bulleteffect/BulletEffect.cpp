/*
 * Creates an effect from its prefab, gives it the shot's data and lets it start its successor.
 * DoEffect makes the instance and calls InternalDoEffect, which stores the arguments before
 * running the subclass's _doEffect. A subclass calls _onEffectComplete when done, and that reads
 * the stored values, so it must not run before they are set.
 */
#include "hero/bulleteffect/BulletEffect.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

QV_REGISTER_TYPE(BulletEffect)

void BulletEffect::DoEffect(const Engine::GameObject* effectPrefab, const Engine::Vector3& pos,
    const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
    const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    if (effectPrefab == nullptr) {
        return;
    }
    Engine::GameObject* go = Engine::Instantiate(effectPrefab);
    if (BulletEffect* effect = go->GetComponent<BulletEffect>()) {
        effect->InternalDoEffect(effectPrefab, pos, rotate, damage, checkFunc, damageFunc, extra);
    }
}

void BulletEffect::InternalDoEffect(const Engine::GameObject*, const Engine::Vector3& pos,
    const Engine::Quaternion& rotate, float damage, const Gun::ShootCheckTarget& checkFunc,
    const Gun::ShootTarget& damageFunc, const BulletExtraInfo::Ptr& extra)
{
    _damage = damage;
    _checkFunc = checkFunc;
    _damageFunc = damageFunc;
    _extra = extra;
    // Placed before _doEffect, because subclasses take their centre or muzzle positions from the
    // transform.
    transform()->SetPositionAndRotation(pos, rotate);
    _doEffect(damage, checkFunc, damageFunc, extra);
}

void BulletEffect::_onEffectComplete()
{
    if (const Engine::GameObject* next = nextEffectPrefab.get()) {
        DoEffect(next, transform()->position(), transform()->rotation(), _damage, _checkFunc, _damageFunc, _extra);
    }
}
