/*
 * Queues objects by name when they are handed back and passes them to Utility::GameObjectPool in
 * LateUpdate; until then Fetch takes from the queue first. This works because a pooled instance
 * carries its pool's name, so the object name in DelayReturn and the pool name in Fetch are the
 * same key.
 */
#include "framework/pool/GamePool.h"

#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"

namespace Game {

QV_REGISTER_TYPE(GamePool)

using Engine::GameObject;

void GamePool::DelayReturn(GameObject* obj)
{
    if (obj == nullptr) {
        return;
    }
    auto& map = getInstance()->_delayReturnMap;
    auto it = map.find(obj->name());
    if (it == map.end()) {
        it = map.emplace(obj->name(), std::vector<Engine::Ref<GameObject>>()).first;
    }
    it->second.push_back(Engine::Ref<GameObject>(obj));
}

GameObject* GamePool::Fetch(const GameObject* prefab)
{
    if (prefab != nullptr) {
        // The registered pool knows its name, so none is built here.
        if (const auto* pool = QV::QvMain::Get<QV::GoPoolService>().FindPool(prefab)) {
            auto& map = getInstance()->_delayReturnMap;
            if (const auto it = map.find(pool->poolName()); it != map.end()) {
                auto& list = it->second;
                while (!list.empty()) {
                    // Oldest first; a queued object destroyed meanwhile is dropped and the next
                    // one tried.
                    GameObject* waiting = list.front().get();
                    list.erase(list.begin());
                    if (waiting != nullptr) {
                        return waiting;
                    }
                }
            }
        }
    }
    // Also the way for a template that has no pool yet, since its rule registers one.
    return Utility::GameObjectPool::Fetch(prefab, nullptr);
}

void GamePool::LateUpdate()
{
    // A std::map keeps this iterator valid if a new name is queued during the loop.
    for (auto& [name, list] : _delayReturnMap) {
        // By index: a disable step may hand back more objects while this runs.
        for (size_t i = 0; i < list.size(); ++i) {
            if (GameObject* obj = list[i].get()) {
                Utility::GameObjectPool::Return(obj, false);
            }
        }
        list.clear();
    }
}

} // namespace Game
