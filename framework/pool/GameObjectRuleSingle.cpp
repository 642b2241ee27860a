/*
 * Refuses a second instance for a key object until the first comes back, and leaves pooling and
 * counting to the default rule it extends. Fetch marks the key, and Return frees it by the
 * recorded id.
 */
#include "framework/pool/GameObjectRuleSingle.h"

#include "engine/Log.h"

namespace Utility {

using Engine::GameObject;

GameObjectRuleSingle::GameObjectRuleSingle(const GameObject* prefab) : GameObjectPoolRule(prefab)
{
    ruleName = RuleName;
}

GameObject* GameObjectRuleSingle::Fetch(Engine::Object* param)
{
    if (param != nullptr && _usedKeyObject.Contains(param->GetInstanceID())) {
        return nullptr;
    }
    GameObject* go = GameObjectPoolRule::Fetch(param);
    // Marked only once an instance exists, so a fetch that fails leaves the key free.
    if (go != nullptr && param != nullptr) {
        _usedKeyObject.Insert(param->GetInstanceID(), Engine::Ref<Engine::Object>(param));
    }
    return go;
}

void GameObjectRuleSingle::Return(GameObject* obj, const GameObjectPool::UsedObjectInfo& used, bool onDestroy)
{
    if (used.paramId != 0) {
        _usedKeyObject.Erase(used.paramId);
    }
    GameObjectPoolRule::Return(obj, used, onDestroy);
}

GameObjectPool::RulePtr GameObjectRuleSingle::CreateGameObjectRule(const GameObject* prefab, GameObjectPool::RulePtr oldRule)
{
    if (oldRule && !oldRule->ruleName.empty()) {
        if (oldRule->ruleName != RuleName) {
            Engine::Debug::LogError("GameObjectRuleSingle can't replace rule " + std::string(oldRule->ruleName) + " with " +
                std::string(RuleName) + " for " + (prefab ? prefab->name() : std::string("null")));
        }
        return oldRule;
    }
    auto rule = Engine::MakeKept<GameObjectRuleSingle>(prefab);
    if (oldRule) {
        // Instances already out will come back to this rule: with 3 out and 1 stored it starts
        // from those counts, not from 0.
        rule->Merge(*oldRule);
    }
    return rule;
}

} // namespace Utility
