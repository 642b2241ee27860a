/*
 * Hands out instances through one rule per template and remembers each until it comes back. Fetch
 * finds or makes the template's rule, lets it take an instance from QV::GoPoolService, then
 * records template and key object in the slot the instance's handle names. Return looks that
 * record up, clears it and passes it to the template's rule, which adjusts its counts before the
 * service stores or drops the instance. Rules and records live in the singleton until Clear, which
 * also runs at runtime shutdown.
 */
#include "framework/pool/GameObjectPool.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"
#include "framework/core/QvMain.h"
#include "framework/pool/GoPoolService.h"

namespace Utility {

using Engine::GameObject;

namespace {
constexpr int kRuleLimit = 1000;

// Rules name the templates and copies of one runtime: they go when it shuts down.
void ClearAtShutdown()
{
    static bool armed = false;
    if (armed) {
        return;
    }
    armed = true;
    Engine::AtRuntimeShutdown([] {
        // Disarmed here, so the first fetch or rule of a next runtime arms the hook again.
        armed = false;
        GameObjectPool::Clear();
    });
}
} // namespace

GameObjectPool::GameObjectPoolRule::GameObjectPoolRule(const GameObject* prefab)
    : _prefab(const_cast<GameObject*>(prefab))
{
}

void GameObjectPool::GameObjectPoolRule::Merge(const GameObjectPoolRule& rule)
{
    _usedAmount += rule._usedAmount;
    _cacheAmount += rule._cacheAmount;
}

GameObject* GameObjectPool::GameObjectPoolRule::Fetch(Engine::Object*)
{
    QV::GoPoolService& service = QV::QvMain::Get<QV::GoPoolService>();
    // The service throws for a template it does not know, so the pool is registered before the
    // first fetch.
    if (!_inited) {
        service.AddPool(_prefab.get(), kRuleLimit, QV::OnLoadType::RemoveOnload, false);
        _inited = true;
    }
    GameObject* go = service.Fetch(_prefab.get());
    if (go == nullptr) {
        return nullptr;
    }
    // With 2 out and 1 in store this fetch gives 3 and 0; with nothing in store that count stays
    // at 0.
    if (_cacheAmount > 0) {
        --_cacheAmount;
    }
    ++_usedAmount;
    return go;
}

void GameObjectPool::GameObjectPoolRule::Return(GameObject* obj, const UsedObjectInfo&, bool onDestroy)
{
    --_usedAmount;
    // At quit the registry closes before the last objects give themselves back: nothing to keep.
    if (!QV::QvMain::IsStarted()) {
        if (!onDestroy) {
            Engine::Destroy(obj);
        }
        return;
    }
    // A destroyed instance leaves the used count without entering the store count.
    if (!onDestroy) {
        ++_cacheAmount;
    }
    QV::QvMain::Get<QV::GoPoolService>().Return(obj, onDestroy);
}

GameObject* GameObjectPool::Fetch(const GameObject* prefab, Engine::Object* param)
{
    if (prefab == nullptr) {
        Engine::Debug::LogError("GameObjectPool Fetch null prefab");
        return nullptr;
    }
    ClearAtShutdown();
    GameObjectPool& self = *getInstance();
    const int prefabId = prefab->GetInstanceID();
    auto it = self._objectRuleInfoMap.find(prefabId);
    if (it == self._objectRuleInfoMap.end()) {
        it = self._objectRuleInfoMap.emplace(prefabId, Engine::MakeKept<GameObjectPoolRule>(prefab)).first;
    }
    // Held: a rule may be replaced while it fetches (an instance's creation step installs one).
    const RulePtr rule = it->second;
    GameObject* go = rule->Fetch(param);
    if (go == nullptr) {
        return nullptr;
    }
    UsedObjectInfo info;
    info.prefab.Reset(const_cast<GameObject*>(prefab));
    info.param.Reset(param);
    info.prefabId = prefabId;
    info.paramId = param ? param->GetInstanceID() : 0;
    if (UsedObjectInfo* existing = self.FindUsed(go)) {
        *existing = info;
    } else {
        const size_t slot = go->objectId().index;
        if (slot >= self._usedObjects.size()) {
            // A handle index of 7 in a list of 3 grows it to 8; the slots between hold id 0,
            // meaning no record.
            self._usedObjects.resize(slot + 1);
        }
        self._usedObjects[slot] = UsedSlot{go->GetInstanceID(), info};
    }
    return go;
}

GameObjectPool::UsedObjectInfo* GameObjectPool::FindUsed(const GameObject* obj)
{
    const size_t slot = obj->objectId().index;
    // An index past the end, or another object's id in the slot, means this object has no record.
    if (slot >= _usedObjects.size() || _usedObjects[slot].instanceId != obj->GetInstanceID()) {
        return nullptr;
    }
    return &_usedObjects[slot].info;
}

void GameObjectPool::Return(GameObject* obj, bool onDestroy)
{
    if (obj == nullptr) {
        Engine::Debug::LogError("GameObjectPool Return null");
        return;
    }
    GameObjectPool& self = *getInstance();
    UsedObjectInfo used;
    if (UsedObjectInfo* found = self.FindUsed(obj)) {
        used = std::move(*found);
        // Cleared before the rule runs, so a second return of the same object during that step
        // counts as unknown.
        self._usedObjects[obj->objectId().index] = UsedSlot{};
        if (const auto it = self._objectRuleInfoMap.find(used.prefabId); it != self._objectRuleInfoMap.end()) {
            // Held by value, so a Clear during the return cannot free the rule in use.
            const RulePtr rule = it->second;
            rule->Return(obj, used, onDestroy);
            return;
        }
    }
    // Reached without a record, or when the template's rule is gone; the object is destroyed, not
    // stored.
    Engine::Debug::LogError("GameObjectPool Return unknow obj name=" + obj->name());
    Engine::Destroy(obj);
}

void GameObjectPool::AddEffectRule(const GameObject* prefab, const RuleCreater& ruleCreater)
{
    if (prefab == nullptr || !ruleCreater) {
        Engine::Debug::LogError("GameObjectPool AddEffectRule null prefab");
        return;
    }
    ClearAtShutdown();
    GameObjectPool& self = *getInstance();
    const int prefabId = prefab->GetInstanceID();
    const auto it = self._objectRuleInfoMap.find(prefabId);
    // The creator sees the current rule and may hand the same one back; an empty result leaves the
    // map as it was.
    RulePtr rule = ruleCreater(prefab, it != self._objectRuleInfoMap.end() ? it->second : nullptr);
    if (!rule) {
        return;
    }
    self._objectRuleInfoMap[prefabId] = std::move(rule);
}

void GameObjectPool::Clear()
{
    GameObjectPool& self = *getInstance();
    self._objectRuleInfoMap.clear();
    self._usedObjects.clear();
}

const GameObjectPool::RuleMap& GameObjectPool::GetObjectRuleInfo() { return getInstance()->_objectRuleInfoMap; }

} // namespace Utility
