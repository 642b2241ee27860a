#include "skill/buff/BuffEffectPool.h"

#include "engine/Task.h"
#include "framework/pool/GameObjectPool.h"

#include <cmath>

namespace Skill {

namespace {

Engine::Task<> ReturnLater(Engine::Ref<Engine::GameObject> obj, int milliseconds)
{
    co_await Engine::Delay{milliseconds};
    BuffEffectPool::Return(obj);
}

} // namespace

Engine::GameObject* BuffEffectPool::FetchOn(const BuffTmpl::BuffEffect& eft, Engine::GameObject* parent)
{
    Engine::GameObject* obj = Utility::GameObjectPool::Fetch(eft.objectTemplate.get());
    if (obj == nullptr) {
        return nullptr;
    }
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->SetLocalPosition(eft.localPos);
    return obj;
}

void BuffEffectPool::ReturnAfter(Engine::GameObject* obj, float seconds)
{
    ReturnLater(Engine::Ref<Engine::GameObject>(obj), static_cast<int>(std::lround(seconds * 1000.0f)));
}

void BuffEffectPool::Return(const Engine::Ref<Engine::GameObject>& obj)
{
    if (Engine::GameObject* alive = obj.get()) {
        Utility::GameObjectPool::Return(alive);
    }
}

} // namespace Skill
