#include "enemy/warning/WarnPool.h"

#include "engine/Transform.h"
#include "framework/pool/GameObjectPool.h"

Engine::GameObject* WarnPool::Next(std::vector<Engine::Ref<Engine::GameObject>>& list, int used,
    const Engine::GameObject* prefab, const float* scale)
{
    // A sub-marker destroyed meanwhile is dropped from the list rather than used.
    while (used < static_cast<int>(list.size()) && !list[static_cast<size_t>(used)]) {
        list.erase(list.begin() + used);
    }
    if (used < static_cast<int>(list.size())) {
        return list[static_cast<size_t>(used)].get();
    }
    Engine::GameObject* fetched = Utility::GameObjectPool::Fetch(prefab);
    if (fetched == nullptr) {
        return nullptr;
    }
    if (scale != nullptr) {
        fetched->transform()->SetLocalScale(Engine::Vector3(*scale));
    }
    // A group lays its markers again at every attack: room for a few at once, not one by one.
    constexpr size_t kFirstRoom = 8;
    if (list.capacity() < kFirstRoom) {
        list.reserve(kFirstRoom);
    }
    list.emplace_back(fetched);
    return fetched;
}

void WarnPool::Trim(std::vector<Engine::Ref<Engine::GameObject>>& list, int keep)
{
    while (static_cast<int>(list.size()) > keep) {
        if (Engine::GameObject* sub = list.back().get()) {
            Utility::GameObjectPool::Return(sub);
        }
        list.pop_back();
    }
}
