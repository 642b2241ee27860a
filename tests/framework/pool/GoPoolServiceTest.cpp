/*
 * Checks the GoPoolService registry directly, along with GoPoolGroup, which fills it from scene
 * configuration. A template must be registered with a limit and a scene policy before it can be
 * fetched; instances then move between handed out and stored, and both kinds count against the
 * limit. The tests follow that accounting through normal returns, outside destruction, scene
 * unloads and shutdown. Many checks need a frame after a destroy or a scene load, so that the
 * removal has taken effect before counts and handles are read.
 */
#include "PoolTestComponents.h"
#include "framework/pool/GoPoolGroup.h"
#include "framework/pool/GoPoolService.h"
#include "framework/core/QvMain.h"
#include "support/EngineTest.h"

#include <climits>

using namespace Engine;
using QV::GoPoolService;
using QV::OnLoadType;

namespace {

class GoPoolServiceTest : public TestSupport::EngineTest {
protected:
    static GoPoolService& Pools() { return QV::QvMain::Get<GoPoolService>(); }
    static GameObject* Template(const char* path) { return Resources::LoadTemplate(path); }
    // Compares each component with a tolerance, since placements go through floating-point
    // rotation and parent transforms.
    static void ExpectNear(const Vector3& a, const Vector3& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

TEST_F(GoPoolServiceTest, RegistrationNamesLimitsAndPolicies)
{
    GoPoolService& pools = Pools();
    GameObject* bullet = Template("Pools/Bullet");
    GameObject* spark = Template("Pools/Spark");
    // The id is negative, so joining name and id gives "Bullet-" and digits. The rfind from
    // position 0 checks that this is a prefix.
    ASSERT_LT(bullet->GetInstanceID(), 0);
    const std::string name = GoPoolService::GetPoolName(bullet);
    EXPECT_EQ(name, "Bullet" + std::to_string(bullet->GetInstanceID()));
    EXPECT_EQ(name.rfind("Bullet-", 0), 0u);

    pools.AddPool(bullet, 20, OnLoadType::ReturnActiveOnload, true);
    // A second registration with the same policy adds its limit, 20 + 20 = 40. Passing false here
    // does not undo the true given first: hideFlags stays 3.
    pools.AddPool(bullet, 20, OnLoadType::ReturnActiveOnload, false);
    const GoPoolService::GoPool* pool = pools.FindPool(name);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, pools.FindPool(bullet));
    EXPECT_EQ(pool->MaxCount, 40);
    EXPECT_EQ(pool->hideFlags(), 3);
    EXPECT_EQ(pool->Name(), "Bullet");
    try {
        // A different policy is refused before anything changes, so the limit is still 40, not 45,
        // and the old policy stands.
        pools.AddPool(bullet, 5, OnLoadType::ClearAllOnload, false);
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't change onload type!");
    }
    EXPECT_EQ(pool->MaxCount, 40);
    EXPECT_EQ(pool->Onload, OnLoadType::ReturnActiveOnload);

    // 0 is no limit, and stays so when raised.
    pools.AddPool(spark, 0, OnLoadType::NothingOnload, false);
    // No limit is held as INT_MAX, so adding 10 must leave it there; a plain addition would
    // overflow the int.
    pools.AddPool(spark, 10, OnLoadType::NothingOnload, false);
    EXPECT_EQ(pools.FindPool(spark)->MaxCount, INT_MAX);
    EXPECT_EQ(pools.FindPool(spark)->hideFlags(), 0);
    EXPECT_EQ(pools.PoolsCount(), 2);

    // Fetch does not register anything itself: a template or a name without a pool throws, unlike
    // a pool at its limit, which gives null.
    EXPECT_THROW(pools.Fetch(Template("Pools/Marker")), std::out_of_range);
    EXPECT_THROW(pools.Fetch(std::string_view("Nothing-1")), std::out_of_range);
}

TEST_F(GoPoolServiceTest, LimitStoreOrderAndReturnsOfStrangers)
{
    GoPoolService& pools = Pools();
    GameObject* bullet = Template("Pools/Bullet");
    pools.AddPool(bullet, 2, OnLoadType::NothingOnload, false);
    GameObject* a = pools.Fetch(bullet);
    GameObject* b = pools.Fetch(bullet);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), GoPoolService::GetPoolName(bullet));
    // Both places are taken by a and b, so the third fetch gives null and the total stays 2.
    EXPECT_EQ(pools.Fetch(bullet), nullptr);
    EXPECT_EQ(pools.GetTotalCount(), 2);

    EXPECT_TRUE(pools.Return(a));
    // The first return took a out of the handed-out set. Accepting it twice would store one
    // instance two times and later hand it to two users.
    EXPECT_FALSE(pools.Return(a)); // not out any more
    EXPECT_EQ(pools.Fetch(bullet), a);
    // Last stored, first reused.
    EXPECT_TRUE(pools.Return(b));
    EXPECT_TRUE(pools.Return(a));
    EXPECT_EQ(pools.GetCachedCount(), 2);
    EXPECT_EQ(pools.Fetch(bullet), a);
    EXPECT_EQ(pools.Fetch(bullet), b);
    EXPECT_EQ(pools.GetActiveCount(), 2);

    // The stranger carries a pooled instance's name, so the name leads to a real pool. It must
    // still be refused, because that pool never handed it out, and it is left active and
    // uncounted.
    GameObject* stranger = GameObject::Create(a->name());
    EXPECT_FALSE(pools.Return(stranger));
    EXPECT_FALSE(pools.Return(GameObject::Create("Unpooled")));
    EXPECT_FALSE(pools.Return(nullptr));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pools.GetActiveCount(), 2);
}

TEST_F(GoPoolServiceTest, ReturnedInstancesGoToTheRootPersistentAndComeBackAsTheTemplate)
{
    GoPoolService& pools = Pools();
    GameObject* bullet = Template("Pools/Bullet");
    pools.AddPool(bullet, 0, OnLoadType::NothingOnload, false);
    SceneManager::LoadScene("Pools/Battle");
    Transform* holder = GameObject::Find("Holder")->transform();

    // The position is given in world space, so it reads (5, 5, 5) even under holder. Position,
    // rotation and scale all differ from the template's, so the checks after reuse prove that each
    // is reset.
    GameObject* a = pools.Fetch(bullet, Vector3(5, 5, 5), Math::Euler(0, 45, 0), holder);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), holder);
    EXPECT_EQ(a->scene(), SceneManager::GetActiveScene());
    ExpectNear(a->transform()->position(), Vector3(5, 5, 5));
    a->transform()->SetLocalScale(Vector3(0.5f));
    auto* probe = a->GetComponent<PoolTest::PoolProbe>();
    EXPECT_EQ(probe->enables, 1);

    // Under this policy a stored instance loses its parent and moves to the persistent scene, so
    // neither holder nor the battle scene takes it along when it goes.
    ASSERT_TRUE(pools.Return(a));
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(a->scene(), SceneManager::persistentScene());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(probe->disables, 1);

    // A fetch without placement restores the template's own position, rotation and scale, whatever
    // the last user left behind. The probe's second enable shows that the instance was switched
    // off and on again.
    ASSERT_EQ(pools.Fetch(bullet), a);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    ExpectNear(a->transform()->position(), Vector3(1, 2, 3));
    ExpectNear(Math::EulerAngles(a->transform()->rotation()), Vector3(0, 90, 0));
    ExpectNear(a->transform()->localScale(), Vector3(2, 2, 2));

    // Attached keeping the world placement.
    GameObject* b = pools.Fetch(bullet, holder, true);
    EXPECT_EQ(b->transform()->parent(), holder);
    ExpectNear(b->transform()->position(), Vector3(1, 2, 3));
    ExpectNear(b->transform()->localPosition(), Vector3(-9, 2, 3));

    // A scene-bound pool keeps its instances in the scene.
    GameObject* mine = Template("Pools/Mine");
    // RemoveOnload instances are meant to go with the scene, so storing one must not move it to
    // the persistent scene.
    pools.AddPool(mine, 0, OnLoadType::RemoveOnload, false);
    GameObject* m = pools.Fetch(mine);
    EXPECT_EQ(m->scene(), SceneManager::GetActiveScene());
    pools.Return(m);
    EXPECT_EQ(m->scene(), SceneManager::GetActiveScene());
}

// Destroyed instances stop counting against the limit, however they went.
TEST_F(GoPoolServiceTest, DestroyedInstancesFreeTheirPlaceInTheLimit)
{
    GoPoolService& pools = Pools();
    GameObject* bullet = Template("Pools/Bullet");
    pools.AddPool(bullet, 2, OnLoadType::NothingOnload, false);
    GameObject* holder = GameObject::Create("Holder");

    // Given back on destroy: not reused.
    GameObject* a = pools.Fetch(bullet);
    GameObject* b = pools.Fetch(bullet);
    // The id is saved now because a is gone by the time it is compared, and a new object could
    // reuse its address.
    const int aId = a->GetInstanceID();
    Destroy(a);
    // Passing true counts a out without storing it: the total drops from 2 to 1, and the next
    // fetch has to build a new instance.
    EXPECT_TRUE(pools.Return(a, true));
    EXPECT_EQ(pools.GetTotalCount(), 1);
    EXPECT_EQ(pools.GetCachedCount(), 0);
    Frames(1);
    GameObject* c = pools.Fetch(bullet);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->GetInstanceID(), aId);
    EXPECT_NE(c, b);

    // Destroyed with its parent while out, never given back.
    Ref<GameObject> lost(b);
    // Parenting b under holder lets it be destroyed without the registry being told.
    b->transform()->SetParent(holder->transform());
    Destroy(holder);
    Frames(1);
    EXPECT_FALSE(lost);
    // With a limit of 2 this succeeds only if the lost b no longer counts. The total of 2 is then
    // c and d.
    GameObject* d = pools.Fetch(bullet);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(pools.GetTotalCount(), 2);
    EXPECT_EQ(pools.GetActiveCount(), 2);

    // Destroyed while stored: skipped.
    Ref<GameObject> stored(c);
    // c is stored first and destroyed afterwards, so the store holds a dead entry. The next fetch
    // must pass over it and build e, leaving d and e at the limit.
    pools.Return(c);
    Destroy(c);
    Frames(1);
    GameObject* e = pools.Fetch(bullet);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(IsAlive(e));
    EXPECT_FALSE(stored);
    EXPECT_EQ(pools.GetTotalCount(), 2);
    EXPECT_EQ(pools.Fetch(bullet), nullptr);
}

TEST_F(GoPoolServiceTest, SceneUnloadAppliesEachPoolsPolicy)
{
    // One row gives a policy and what is expected after the unload: the fate of an instance that
    // was out, of one that was stored, and the pool's three counts.
    struct Case {
        const char* path;
        OnLoadType policy;
        bool outAlive, outActive, storedAlive;
        int cached, active, total;
    };
    // Keeping everything leaves 1 stored + 1 out = 2. Returning active ones moves the outstanding
    // instance into the store, so 2 + 0 = 2. The last two policies destroy both instances and end
    // at zero.
    const Case cases[] = {
        {"Pools/Bullet", OnLoadType::NothingOnload, true, true, true, 1, 1, 2},
        {"Pools/Spark", OnLoadType::ReturnActiveOnload, true, false, true, 2, 0, 2},
        {"Pools/Marker", OnLoadType::ClearAllOnload, false, false, false, 0, 0, 0},
        {"Pools/Mine", OnLoadType::RemoveOnload, false, false, false, 0, 0, 0},
    };
    GoPoolService& pools = Pools();
    // The battle scene is loaded before the fetches, so that scene-bound instances belong to the
    // scene that is unloaded below.
    SceneManager::LoadScene("Pools/Battle");
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> made;
    Ref<GameObject> underScene;
    for (const Case& c : cases) {
        GameObject* t = Template(c.path);
        pools.AddPool(t, 0, c.policy, false);
        GameObject* out = pools.Fetch(t);
        if (c.policy == OnLoadType::ReturnActiveOnload) {
            // Handed out under a scene object: it goes with the scene and is not stored.
            underScene = pools.Fetch(t, GameObject::Find("Holder")->transform(), false);
        }
        // Fetched while the other one is still out, so the pair is two separate instances;
        // returned first, it would simply be reused.
        GameObject* stored = pools.Fetch(t);
        pools.Return(stored);
        made.emplace_back(out, stored);
    }

    SceneManager::LoadScene("Pools/Empty");
    // The frame lets destruction finish before the handles and counts are read.
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.path);
        const GoPoolService::GoPool* pool = pools.FindPool(Template(c.path));
        ASSERT_NE(pool, nullptr); // every template pool stays registered
        EXPECT_EQ(static_cast<bool>(made[i].first), c.outAlive);
        // A destroyed instance has no active state to read, so the Ref is tested before it is
        // followed.
        if (c.outAlive) {
            EXPECT_EQ(made[i].first->activeSelf(), c.outActive);
        }
        EXPECT_EQ(static_cast<bool>(made[i].second), c.storedAlive);
        EXPECT_EQ(pool->CacheCount(), c.cached);
        EXPECT_EQ(pool->ActiveCount(), c.active);
        EXPECT_EQ(pool->TotalCount, c.total);
    }
    EXPECT_FALSE(underScene);

    // The emptied scene-bound pool makes new instances under the same name.
    GameObject* mine = Template("Pools/Mine");
    GameObject* again = pools.Fetch(mine);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), GoPoolService::GetPoolName(mine));
    // The unload brought the total down to 0, so the new instance alone makes it 1.
    EXPECT_EQ(pools.FindPool(mine)->TotalCount, 1);
}

TEST_F(GoPoolServiceTest, SceneBoundInstancesStoredUnderAPersistentParentGoAtUnload)
{
    GoPoolService& pools = Pools();
    GameObject* mine = Template("Pools/Mine");
    pools.AddPool(mine, 0, OnLoadType::RemoveOnload, false);
    GameObject* keeper = GameObject::Create("Keeper");
    // keeper survives scene loads and m becomes its child, so m stays in the persistent scene even
    // when stored. Unloading the scene alone would not remove it; the pool's policy has to.
    MarkPersistent(keeper);
    GameObject* m = pools.Fetch(mine, keeper->transform(), false);
    pools.Return(m);
    ASSERT_EQ(m->scene(), SceneManager::persistentScene());
    Ref<GameObject> ref(m);
    SceneManager::LoadScene("Pools/Empty");
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(GoPoolServiceTest, PoolGroupRegistersItsConfigsOnceAndKeepsTheFirstGroup)
{
    SceneManager::LoadScene("Pools/Group");
    GoPoolService& pools = Pools();
    QV::GoPoolGroup* group = QV::GoPoolGroup::Instance.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject()->scene(), SceneManager::persistentScene());
    // These pool pointers are used again after the next scene load, which works because pools stay
    // registered across unloads.
    const auto* bullet = pools.FindPool(Template("Pools/Bullet"));
    const auto* spark = pools.FindPool(Template("Pools/Spark"));
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(bullet->MaxCount, 5);
    EXPECT_EQ(bullet->Onload, OnLoadType::ReturnActiveOnload);
    EXPECT_EQ(bullet->hideFlags(), 3);
    EXPECT_EQ(spark->MaxCount, INT_MAX);
    EXPECT_EQ(spark->Onload, OnLoadType::ClearAllOnload);

    // A second group removes itself and registers nothing (its Spark policy would clash).
    SceneManager::LoadScene("Pools/SceneGroup");
    // The second group needs a frame to disappear, after which Find must not see it.
    Frames(1);
    EXPECT_EQ(QV::GoPoolGroup::Instance.get(), group);
    EXPECT_EQ(GameObject::Find("ScenePools"), nullptr);
    EXPECT_EQ(spark->Onload, OnLoadType::ClearAllOnload);
    // Registering Spark with another policy would raise this message, so a count of 0 shows that
    // the second group never tried.
    EXPECT_EQ(log.Count("Can't change onload type!"), 0);
}

TEST_F(GoPoolServiceTest, SceneBoundPoolGroupGoesWithItsScene)
{
    // Here this scene's group comes first and becomes the instance, so its own Spark settings are
    // the ones registered. Unlike the group in the other scene, it stays in the scene that loaded
    // it.
    SceneManager::LoadScene("Pools/SceneGroup");
    GoPoolService& pools = Pools();
    ASSERT_NE(QV::GoPoolGroup::Instance.get(), nullptr);
    EXPECT_EQ(QV::GoPoolGroup::Instance->gameObject()->scene(), SceneManager::GetActiveScene());
    const auto* spark = pools.FindPool(Template("Pools/Spark"));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->MaxCount, 3);
    EXPECT_EQ(spark->Onload, OnLoadType::RemoveOnload);
    SceneManager::LoadScene("Pools/Empty");
    Frames(1);
    // Instance must read null once its group is gone; a stale one would make the next group remove
    // itself.
    EXPECT_EQ(QV::GoPoolGroup::Instance.get(), nullptr);
}

TEST_F(GoPoolServiceTest, CloseDestroysKeptInstancesAndStopsListening)
{
    GoPoolService& pools = Pools();
    GameObject* bullet = Template("Pools/Bullet");
    pools.AddPool(bullet, 0, OnLoadType::NothingOnload, false);
    Ref<GameObject> out(pools.Fetch(bullet));
    // Quitting destroys even an instance that is still handed out, and the Ref is empty without a
    // frame in between.
    QV::QvMain::Quit();
    EXPECT_FALSE(out);
    // The closed service is gone; a scene unload must not reach it.
    SceneManager::LoadScene("Pools/Empty");
    Frames(1);
    // No error of any kind may appear, since a listener left behind would react to the unload
    // above.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

} // namespace
