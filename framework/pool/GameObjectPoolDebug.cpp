/*
 * Multiplies the particle systems in each template by the instances its pool rule has out, then
 * logs and returns the sum. The count per template is made once and kept by instance id, so a
 * recount only repeats the multiplication. Between recounts the last total is returned.
 */
#include "framework/pool/GameObjectPoolDebug.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/pool/GameObjectPool.h"

#include <functional>
#include <string>

namespace Utility {

namespace {
// Particle systems are counted by registered type, so the count works whichever module adds them.
int CountParticleSystems(const Engine::GameObject* prefab)
{
    const Engine::TypeInfo* particle = Engine::TypeRegistry::Find("Engine.ParticleSystem");
    // Without the registered type, or with a template already gone, the result is 0.
    if (prefab == nullptr || particle == nullptr) {
        return 0;
    }
    int count = 0;
    // A std::function, because the lambda has to call itself for the children.
    const std::function<void(const Engine::GameObject&)> visit = [&](const Engine::GameObject& go) {
        for (const auto& c : go.components()) {
            if (!c->IsDestroyed() && c->GetType().IsA(*particle)) {
                ++count;
            }
        }
        for (const auto& child : go.children()) {
            visit(*child);
        }
    };
    visit(*prefab);
    return count;
}
} // namespace

int GameObjectPoolDebug::CaculateParticleAmount()
{
    const float now = Engine::Time::time();
    if (now < _particleNextCaculateTime) {
        return _particleAmount;
    }
    _particleNextCaculateTime = now + 1.0f;
    int total = 0;
    for (const auto& [prefabId, rule] : GameObjectPool::GetObjectRuleInfo()) {
        auto it = _prefabParticleAmount.find(prefabId);
        if (it == _prefabParticleAmount.end()) {
            it = _prefabParticleAmount.emplace(prefabId, CountParticleSystems(rule->GetPrefab())).first;
        }
        // A template with 3 systems and 4 instances out adds 12; one with none out adds nothing
        // and is not logged.
        const int amount = it->second * rule->GetUsedAmount();
        if (amount > 0) {
            const std::string name = rule->GetPrefab() ? rule->GetPrefab()->name() : std::string();
            Engine::Debug::Log("debug particle " + name + " amount " + std::to_string(amount));
            total += amount;
        }
    }
    _particleAmount = total;
    Engine::Debug::Log("debug particle total amount " + std::to_string(total));
    return total;
}

} // namespace Utility
