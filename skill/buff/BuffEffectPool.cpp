/*
 * Wraps the shared object pool for buff effects: FetchOn takes an instance out and places it under
 * a unit, and Return or ReturnAfter hands it back.
 */
#include "skill/buff/BuffEffectPool.h"

#include "framework/pool/GameObjectPool.h"
#include "framework/runtime/GameUnscaledCallback.h"

namespace Skill {

Engine::GameObject* BuffEffectPool::FetchOn(const BuffTmpl::BuffEffect& eft, Engine::GameObject* parent)
{
    Engine::GameObject* obj = Utility::GameObjectPool::Fetch(eft.objectTemplate.get());
    if (obj == nullptr) {
        return nullptr;
    }
    obj->transform()->SetParent(parent->transform(), false);
    // Set after parenting, so localPos is measured from the new parent.
    obj->transform()->SetLocalPosition(eft.localPos);
    return obj;
}

void BuffEffectPool::ReturnAfter(Engine::GameObject* obj, float seconds)
{
    // An effect destroyed first (with its unit) is already gone from the pool's hands.
    Utility::GameUnscaledCallback::DelayCallback(obj, seconds, [ref = Engine::Ref<Engine::GameObject>(obj)](bool destroyed) {
        if (!destroyed) {
            Return(ref);
        }
    });
}

void BuffEffectPool::Return(const Engine::Ref<Engine::GameObject>& obj)
{
    // An effect destroyed in the meantime reads null here and is skipped.
    if (Engine::GameObject* alive = obj.get()) {
        Utility::GameObjectPool::Return(alive);
    }
}

} // namespace Skill
