#pragma once
// The front of the pool service that game code fetches short-lived objects from (bullets,
// effects, markers): one rule per object template, and a record of every instance handed out
// (its template and the key object it was fetched for). A rule decides whether an instance may
// be given and counts what its template has out and in store.
#include "engine/GameObject.h"
#include "engine/KeptAllocator.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Utility {

class GameObjectPool : public Singleton<GameObjectPool> {
public:
    struct UsedObjectInfo {
        Engine::Ref<Engine::GameObject> prefab;
        // The key object the instance was fetched for; may be empty.
        Engine::Ref<Engine::Object> param;
        int prefabId = 0;
        int paramId = 0; // 0 without key; kept so a key destroyed meanwhile is still found
    };

    class GameObjectPoolRule {
    public:
        explicit GameObjectPoolRule(const Engine::GameObject* prefab);
        virtual ~GameObjectPoolRule() = default;
        GameObjectPoolRule(const GameObjectPoolRule&) = delete;
        GameObjectPoolRule& operator=(const GameObjectPoolRule&) = delete;

        virtual void Merge(const GameObjectPoolRule& rule);
        virtual Engine::GameObject* Fetch(Engine::Object* param);
        // used: the record of the instance (its template and key object).
        virtual void Return(Engine::GameObject* obj, const UsedObjectInfo& used, bool onDestroy);

        int GetUsedAmount() const { return _usedAmount; }
        int GetCacheAmount() const { return _cacheAmount; }
        Engine::GameObject* GetPrefab() const { return _prefab.get(); }

        // The kind of rule (a name with static storage); empty for this default one.
        std::string_view ruleName;

    protected:
        int _usedAmount = 0;
        int _cacheAmount = 0;
        Engine::Ref<Engine::GameObject> _prefab;
        bool _inited = false;
    };

    using RulePtr = std::shared_ptr<GameObjectPoolRule>;
    // (template, the template's rule or empty) -> the rule to keep.
    using RuleCreater = std::function<RulePtr(const Engine::GameObject* prefab, RulePtr oldRule)>;
    // Kept storage: the rules are made again in every battle (they are cleared at its end).
    using RuleMap = std::map<int, RulePtr, std::less<int>, Engine::KeptAllocator<std::pair<const int, RulePtr>>>;

    // An instance of the template, or null (no template, pool at its limit, key object busy).
    static Engine::GameObject* Fetch(const Engine::GameObject* prefab, Engine::Object* param = nullptr);
    // onDestroy: the instance is being destroyed rather than kept.
    static void Return(Engine::GameObject* obj, bool onDestroy = false);
    static void AddEffectRule(const Engine::GameObject* prefab, const RuleCreater& ruleCreater);
    // Forgets every rule and record; instances still out are unknown afterwards.
    static void Clear();
    static const RuleMap& GetObjectRuleInfo();

private:
    friend class Singleton<GameObjectPool>;
    GameObjectPool() = default;

    // The record of an instance out of its pool, at the instance's handle slot: found without a
    // search, and nothing moves when another is added or taken.
    struct UsedSlot {
        int instanceId = 0; // 0 when the slot holds no record
        UsedObjectInfo info;
    };
    UsedObjectInfo* FindUsed(const Engine::GameObject* obj);

    RuleMap _objectRuleInfoMap; // template instance id -> rule
    std::vector<UsedSlot> _usedObjects;
};

} // namespace Utility
