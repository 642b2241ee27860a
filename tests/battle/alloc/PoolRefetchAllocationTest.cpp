// A battle's pool rules go at its end; the next battle makes them again on its first fetches,
// which must allocate nothing once a battle has run: rules, their map and their key lists live
// in kept storage, and a pool known by its template builds no name.
#include "alloc/CountingNew.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GameObjectRuleSingle.h"
#include "support/EngineTest.h"

#include <atomic>
#include <cstddef>

using Utility::GameObjectPool;
using Utility::GameObjectRuleSingle;

namespace {

class PoolRefetchAllocationTest : public TestSupport::EngineTest {};

TEST_F(PoolRefetchAllocationTest, TheNextBattlesFirstFetchesAllocateNothing)
{
    const Engine::GameObject* bullet = Engine::Resources::LoadTemplate("Pools/Bullet");
    const Engine::GameObject* effect = Engine::Resources::LoadTemplate("Pools/Spark");
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(effect, nullptr);
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    // One battle: a default rule and a one-per-key rule, each handing out and taking back.
    const auto battle = [&] {
        GameObjectPool::AddEffectRule(effect, &GameObjectRuleSingle::CreateGameObjectRule);
        Engine::GameObject* shot = GameObjectPool::Fetch(bullet);
        Engine::GameObject* hit = GameObjectPool::Fetch(effect, enemy);
        EXPECT_NE(shot, nullptr);
        EXPECT_NE(hit, nullptr);
        EXPECT_EQ(GameObjectPool::Fetch(effect, enemy), nullptr); // one per key
        GameObjectPool::Return(shot);
        GameObjectPool::Return(hit);
        GameObjectPool::Clear(); // as when the battle's scene goes
    };
    battle();
    battle();
    const size_t before = g_allocations.load();
    battle();
    EXPECT_EQ(g_allocations.load() - before, 0u);
}

} // namespace
