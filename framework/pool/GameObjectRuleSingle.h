#pragma once
// The pool rule that allows at most one live instance per key object (one hit effect per enemy).
// Without a key object it behaves as the default rule.
#include "engine/KeptAllocator.h"
#include "framework/container/IdMap.h"
#include "framework/pool/GameObjectPool.h"

#include <string_view>

namespace Utility {

class GameObjectRuleSingle : public GameObjectPool::GameObjectPoolRule {
public:
    static constexpr std::string_view RuleName = "GameEffectRuleSingle";

    explicit GameObjectRuleSingle(const Engine::GameObject* prefab);

    Engine::GameObject* Fetch(Engine::Object* param) override;
    void Return(Engine::GameObject* obj, const GameObjectPool::UsedObjectInfo& used, bool onDestroy) override;

    // The factory handed to GameObjectPool::AddEffectRule: keeps an existing named rule, and
    // takes over the amounts of a default one.
    static GameObjectPool::RulePtr CreateGameObjectRule(const Engine::GameObject* prefab, GameObjectPool::RulePtr oldRule);

private:
    // Key objects that have an instance out, by instance id; kept storage, as the rule is made
    // again in every battle.
    IdMap<Engine::Ref<Engine::Object>, Engine::KeptAllocator<std::pair<int, Engine::Ref<Engine::Object>>>> _usedKeyObject;
};

} // namespace Utility
