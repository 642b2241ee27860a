/*
 * Checks the template-based pooling layers that sit on one shared GoPoolService registry:
 * GameObjectPool, which keeps a rule with amounts per template, the plain Utility::GamePool, and
 * Game::GamePool, which delays returns. A typical test fetches instances of a template, gives them
 * back, and compares the rule's used and cached amounts with the registry's own counts. The log
 * captured by the fixture shows which misuse is reported as an error. The order of calls matters,
 * because amounts, limits and stored instances build up through a test.
 */
#include "PoolTestComponents.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/GameObjectPoolDebug.h"
#include "framework/pool/GameObjectRuleSingle.h"
#include "framework/pool/GamePool.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"
#include "framework/pool/utility/GamePool.h"
#include "framework/core/SingletonApplicationQuit.h"
#include "framework/runtime/GameUnscaledCallback.h"
#include "support/EngineTest.h"

using namespace Engine;
using QV::GoPoolService;
using Utility::GameObjectPool;
using Utility::GameObjectRuleSingle;

namespace {

class GameObjectPoolTest : public TestSupport::EngineTest {
protected:
    static GoPoolService& Pools() { return QV::QvMain::Get<GoPoolService>(); }
    static GameObject* Template(const char* path) { return Resources::LoadTemplate(path); }
    // Rules are keyed by the template's instance id, not by an instance's. The pointer is borrowed
    // from the table's owning pointer, so look it up again after a call that may replace or clear
    // rules.
    static const GameObjectPool::GameObjectPoolRule* RuleOf(const GameObject* t)
    {
        const auto& rules = GameObjectPool::GetObjectRuleInfo();
        const auto it = rules.find(t->GetInstanceID());
        return it == rules.end() ? nullptr : it->second.get();
    }
    // Counts over the whole captured log, so expected values add up within a test: a 1 after an
    // earlier 0 means exactly one new error.
    int Errors() const
    {
        int n = 0;
        for (const auto& line : log.lines()) {
            n += line.level == LogLevel::Error ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GameObjectPoolTest, FetchAndReturnByTemplateCountUnderTheDefaultRule)
{
    GameObject* bullet = Template("Pools/Bullet");
    GameObject* a = GameObjectPool::Fetch(bullet);
    GameObject* b = GameObjectPool::Fetch(bullet);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto* pool = Pools().FindPool(bullet);
    ASSERT_NE(pool, nullptr);
    // Nothing registered the template beforehand, so this limit and policy come from the first
    // fetch through GameObjectPool.
    EXPECT_EQ(pool->MaxCount, 1000);
    EXPECT_EQ(pool->Onload, QV::OnLoadType::RemoveOnload);
    const auto* rule = RuleOf(bullet);
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->ruleName.empty());
    EXPECT_EQ(rule->GetPrefab(), bullet);
    EXPECT_EQ(rule->GetUsedAmount(), 2);
    EXPECT_EQ(rule->GetCacheAmount(), 0); // a new instance never drives it below 0

    // a is stored before b, so the next fetch must hand out b: the last one stored is the first
    // reused.
    GameObjectPool::Return(a);
    GameObjectPool::Return(b, false);
    EXPECT_EQ(rule->GetUsedAmount(), 0);
    EXPECT_EQ(rule->GetCacheAmount(), 2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(GameObjectPool::Fetch(bullet), b);
    EXPECT_EQ(rule->GetCacheAmount(), 1);

    // Given back as it is destroyed: counted out, not stored.
    Destroy(b);
    // b was the only instance out, so used falls from 1 to 0. The cached amount stays 1, which is
    // a alone, and the registry's store agrees.
    GameObjectPool::Return(b, true);
    EXPECT_EQ(rule->GetUsedAmount(), 0);
    EXPECT_EQ(rule->GetCacheAmount(), 1);
    EXPECT_EQ(pool->CacheCount(), 1);
    EXPECT_EQ(Errors(), 0);

    // A missing template gives null and one logged error instead of a throw.
    EXPECT_EQ(GameObjectPool::Fetch(nullptr), nullptr);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(GameObjectPoolTest, SingleRuleAllowsOneInstancePerKeyObject)
{
    GameObject* spark = Template("Pools/Spark");
    // The rule is passed as a factory and installed before the first fetch, so there are no
    // earlier amounts to take over.
    GameObjectPool::AddEffectRule(spark, &GameObjectRuleSingle::CreateGameObjectRule);
    GameObject* enemy = GameObject::Create("Enemy");
    GameObject* other = GameObject::Create("Other");

    GameObject* first = GameObjectPool::Fetch(spark, enemy);
    ASSERT_NE(first, nullptr);
    // enemy still holds first, so the same key is refused with null. Another key, or no key at
    // all, is not blocked. The used amount of 4 is first, second, free1 and free2; the refused
    // fetch is not counted.
    EXPECT_EQ(GameObjectPool::Fetch(spark, enemy), nullptr);
    GameObject* second = GameObjectPool::Fetch(spark, other);
    GameObject* free1 = GameObjectPool::Fetch(spark);
    GameObject* free2 = GameObjectPool::Fetch(spark);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(free1, nullptr);
    EXPECT_NE(free2, nullptr);
    EXPECT_EQ(RuleOf(spark)->GetUsedAmount(), 4);

    // The return frees enemy's place. The next fetch for that key succeeds with the stored
    // instance and takes the place again, so one more is refused.
    GameObjectPool::Return(first);
    GameObject* again = GameObjectPool::Fetch(spark, enemy);
    EXPECT_EQ(again, first);
    EXPECT_EQ(GameObjectPool::Fetch(spark, enemy), nullptr);
}

TEST_F(GameObjectPoolTest, InstallingTheSingleRuleKeepsAmountsAndNamedRules)
{
    GameObject* bullet = Template("Pools/Bullet");
    std::vector<GameObject*> out;
    // Five go out and two come back, which leaves 5 - 2 = 3 used and 2 cached for the new rule to
    // take over.
    for (int i = 0; i < 5; ++i) {
        out.push_back(GameObjectPool::Fetch(bullet));
    }
    GameObjectPool::Return(out[0]);
    GameObjectPool::Return(out[1]);
    ASSERT_EQ(RuleOf(bullet)->GetUsedAmount(), 3);
    ASSERT_EQ(RuleOf(bullet)->GetCacheAmount(), 2);

    // Over the default rule: a single rule with the same amounts.
    GameObjectPool::AddEffectRule(bullet, &GameObjectRuleSingle::CreateGameObjectRule);
    // Looked up afresh because the table now holds another rule object. The pointer is kept to
    // prove later that a repeated install does not replace it.
    const auto* single = RuleOf(bullet);
    EXPECT_EQ(single->ruleName, "GameEffectRuleSingle");
    EXPECT_EQ(single->GetUsedAmount(), 3);
    EXPECT_EQ(single->GetCacheAmount(), 2);
    // Its first fetch registers the template again: another 1000.
    ASSERT_NE(GameObjectPool::Fetch(bullet), nullptr);
    // Registering a known template adds to its limit: 1000 from the default rule plus 1000 from
    // this one.
    EXPECT_EQ(Pools().FindPool(bullet)->MaxCount, 2000);
    // An instance fetched under the old rule goes back through the new one.
    GameObjectPool::Return(out[2]);
    // The fetch above raised used from 3 to 4, and this return brings it back to 3, so the
    // taken-over amounts keep counting correctly.
    EXPECT_EQ(single->GetUsedAmount(), 3);

    // Over a single rule: kept.
    GameObjectPool::AddEffectRule(bullet, &GameObjectRuleSingle::CreateGameObjectRule);
    EXPECT_EQ(RuleOf(bullet), single);
    EXPECT_EQ(Errors(), 0);

    // Over another named rule: kept, and the clash logged.
    GameObject* mine = Template("Pools/Mine");
    // This factory ignores the rule it is handed and sets a name of its own, which makes the next
    // install a clash instead of a replacement.
    GameObjectPool::AddEffectRule(mine, [](const GameObject* t, GameObjectPool::RulePtr) {
        auto rule = std::make_shared<GameObjectPool::GameObjectPoolRule>(t);
        rule->ruleName = "Burst";
        return rule;
    });
    const auto* burst = RuleOf(mine);
    GameObjectPool::AddEffectRule(mine, &GameObjectRuleSingle::CreateGameObjectRule);
    EXPECT_EQ(RuleOf(mine), burst);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(GameObjectPoolTest, ReturningAnUnknownObjectLogsAndDestroysIt)
{
    Ref<GameObject> stranger(GameObject::Create("Stray"));
    // No frame runs between this call and the check of the Ref, so the stranger must already read
    // as gone when Return comes back.
    GameObjectPool::Return(stranger.get());
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "GameObjectPool Return unknow obj name=Stray"));
    EXPECT_FALSE(stranger);

    GameObjectPool::Return(nullptr);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "GameObjectPool Return null"));

    // Still out at the battle's clean-up: unknown afterwards.
    GameObject* bullet = Template("Pools/Bullet");
    Ref<GameObject> out(GameObjectPool::Fetch(bullet));
    // Clearing forgets the rules and the record of what was handed out, so an instance fetched
    // before it is treated like any stranger. Instances carry their pool's name, which is why the
    // message can be matched with GetPoolName.
    GameObjectPool::Clear();
    Utility::GamePool::Clear();
    EXPECT_TRUE(GameObjectPool::GetObjectRuleInfo().empty());
    GameObjectPool::Return(out.get());
    EXPECT_TRUE(log.Contains("GameObjectPool Return unknow obj name=" + GoPoolService::GetPoolName(bullet)));
    EXPECT_FALSE(out);

    // An instance destroyed while out leaves its record behind; the object that takes its
    // handle slot next was never handed out.
    Ref<GameObject> lost(GameObjectPool::Fetch(bullet));
    ASSERT_TRUE(lost);
    // Only the index is kept, since the new object must share the slot that the stale record
    // refers to.
    const uint32_t slot = lost->objectId().index;
    Destroy(lost.get());
    Frames(1);
    GameObject* heir = nullptr;
    // Which new object gets the freed slot is up to the object table, so up to 64 are made and the
    // loop stops at the first match. The assert below fails the test if none lands there.
    for (int i = 0; i < 64 && heir == nullptr; ++i) {
        GameObject* made = GameObject::Create("Heir");
        heir = made->objectId().index == slot ? made : nullptr;
    }
    ASSERT_NE(heir, nullptr);
    // heir shares the slot index with the lost instance, so a record matched by index alone would
    // accept it. It has to be reported as unknown.
    GameObjectPool::Return(heir);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "GameObjectPool Return unknow obj name=Heir"));
}

TEST_F(GameObjectPoolTest, DelayedReturnsGoBackLateInTheFrameUnlessFetchedAgain)
{
    GameObject* bullet = Template("Pools/Bullet");
    GameObject* a = GameObjectPool::Fetch(bullet);
    GameObject* b = GameObjectPool::Fetch(bullet);
    // A delayed return only queues the object: it stays active and counted as used until the late
    // step of the frame.
    Game::GamePool::DelayReturn(a);
    Game::GamePool::DelayReturn(b);
    EXPECT_TRUE(a->activeSelf());
    // The first waiting object comes back as it is, still recorded as handed out.
    EXPECT_EQ(Game::GamePool::Fetch(bullet), a);
    EXPECT_TRUE(a->activeSelf());
    // Only b is still waiting, since fetching a took it off the queue. b is stored and used drops
    // from 2 to 1.
    Frames(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Pools().FindPool(bullet)->CacheCount(), 1);
    EXPECT_EQ(RuleOf(bullet)->GetUsedAmount(), 1);

    GameObjectPool::Return(a);
    EXPECT_EQ(Errors(), 0);
    // With nothing waiting, a plain fetch.
    EXPECT_EQ(Game::GamePool::Fetch(bullet), a);
    Frames(1);
    EXPECT_TRUE(a->activeSelf());
}

// At quit the registry closes first; objects still out give themselves back as the quit clear
// disables them (a hit effect's timer, say), and go with nothing left to hold them.
TEST_F(GameObjectPoolTest, AnObjectGivenBackAfterTheRegistryClosedAtQuitIsDestroyedWithoutAnError)
{
    GameObject* bullet = Template("Pools/Bullet");
    Ref<GameObject> effect(GameObjectPool::Fetch(bullet));
    Ref<GameObject> plain(Utility::GamePool::Fetch(bullet));
    ASSERT_TRUE(effect && plain);
    // The callback keeps an id instead of a pointer, so it resolves to null if the object is
    // already gone when it runs.
    const ObjectId kept = effect->objectId();
    Utility::GameUnscaledCallback::DelayCallback(effect.get(), 5.0f, [kept](bool) {
        if (auto* go = dynamic_cast<GameObject*>(ObjectTable::Resolve(kept))) {
            GameObjectPool::Return(go);
        }
    });
    // Quit has to come before the quit clear, because the test needs both returns to reach a
    // registry that is already closed.
    QV::QvMain::Quit();
    ASSERT_FALSE(QV::QvMain::IsStarted());
    Utility::SingletonApplicationQuit::DoApplicationQuitClear();
    Utility::GamePool::Return(plain.get());
    Frames(1);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameObjectPoolTest, PlainFrontRegistersEachTemplateOnce)
{
    GameObject* mine = Template("Pools/Mine");
    GameObject* a = Utility::GamePool::Fetch(mine);
    ASSERT_NE(a, nullptr);
    Utility::GamePool::Fetch(mine);
    // Two fetches leave the limit at 100, so only the first one registered the template.
    EXPECT_EQ(Pools().FindPool(mine)->MaxCount, 100);
    Utility::GamePool::Return(a);
    EXPECT_EQ(Pools().FindPool(mine)->CacheCount(), 1);
    // Clear makes this front forget its registrations while the registry keeps the pool, so the
    // next fetch adds another 100 and the limit becomes 200.
    Utility::GamePool::Clear();
    Utility::GamePool::Fetch(mine);
    EXPECT_EQ(Pools().FindPool(mine)->MaxCount, 200);
    EXPECT_EQ(Utility::GamePool::Fetch(nullptr), nullptr);
}

TEST_F(GameObjectPoolTest, DebugCountsParticleSystemsOfHandedOutInstancesOncePerSecond)
{
    GameObject* spark = Template("Pools/Spark");
    GameObjectPool::Fetch(spark);
    GameObjectPool::Fetch(spark);
    GameObjectPool::Fetch(Template("Pools/Bullet"));
    // Two Spark instances account for 4, two systems each, and the Bullet instance adds none.
    EXPECT_EQ(Utility::GameObjectPoolDebug::CaculateParticleAmount(), 4);
    EXPECT_TRUE(log.Contains("debug particle Spark amount 4"));
    EXPECT_TRUE(log.Contains("debug particle total amount 4"));
    GameObjectPool::Fetch(spark);
    // The third Spark would make 6, but the last result is held for a second, so 4 comes back
    // until the time has passed.
    EXPECT_EQ(Utility::GameObjectPoolDebug::CaculateParticleAmount(), 4);
    Seconds(1.1);
    EXPECT_EQ(Utility::GameObjectPoolDebug::CaculateParticleAmount(), 6);
}

TEST_F(GameObjectPoolTest, WarmPoolAllocatesNothingPerFetchAndReturn)
{
    if (!PoolTest::AllocationCounter::Available()) {
        GTEST_SKIP() << "needs the sanitizer runtime's allocation hooks";
    }
    GameObject* bullet = Template("Pools/Bullet");
    GameObject* spark = Template("Pools/Spark");
    GameObjectPool::AddEffectRule(spark, &GameObjectRuleSingle::CreateGameObjectRule);
    GameObject* enemy = GameObject::Create("Enemy");
    Transform* holder = GameObject::Create("Holder")->transform();
    // A pool of its own kept across scenes, as a widget registers one.
    GameObject* marker = Template("Pools/Marker");
    Pools().AddPool(marker, 20, QV::OnLoadType::ReturnActiveOnload, false);
    // One round covers each path measured: the registry with a parent, the default rule, the
    // single rule with a key, and a delayed return of an instance that was moved under another
    // parent.
    auto cycle = [&] {
        GameObject* m = Pools().Fetch(marker, Vector3(1, 0, 1), Math::Identity(), holder);
        Pools().Return(m);
        GameObject* a = GameObjectPool::Fetch(bullet);
        GameObject* b = GameObjectPool::Fetch(bullet);
        GameObject* s = GameObjectPool::Fetch(spark, enemy);
        b->transform()->SetParent(holder);
        GameObjectPool::Return(a);
        GameObjectPool::Return(s);
        Game::GamePool::DelayReturn(b);
        // Calling the late step directly completes b's return inside the round, so each round
        // starts from the same stored instances without running a frame.
        Game::GamePool::getInstance()->LateUpdate();
    };
    // Warm-up rounds create the instances, register the pools and let containers grow, so those
    // one-time allocations stay out of the count.
    for (int i = 0; i < 3; ++i) {
        cycle();
    }
    // Counting begins with this object's construction, so it must come after the warm-up. One
    // allocation in 100 rounds is enough to fail.
    PoolTest::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        cycle();
    }
    EXPECT_EQ(counter.count(), 0u);
}

} // namespace
