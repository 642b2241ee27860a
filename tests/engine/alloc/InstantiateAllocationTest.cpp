// Warm copies of the demo's monsters, drops and pickups allocate little: their nested records,
// lists and names are copied in place or shared with the template, not rebuilt through JSON.
#include "alloc/CountingNew.h"
#include "support/EngineTest.h"

#include "engine/anim/Animator.h"

#include <atomic>
#include <cstddef>


using namespace Engine;

namespace {

class InstantiateAllocationTest : public TestSupport::EngineTest {};

TEST_F(InstantiateAllocationTest, AWarmCopyOfAMonsterDropOrPickupAllocatesLittle)
{
    UseAssets(TestSupport::DemoAssetsPath());
    // Under an inactive holder nothing wakes up, so only the copy counts.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    struct Case {
        const char* path;
        size_t most;
    };
    const Case cases[] = {
        {"Battle/Enemies/Chapter1/Shooter", 20},
        {"Battle/Enemies/Chapter1/Charger", 20},
        {"Drops/DropCoin", 2},
        {"Drops/Chapter1/Coin", 2},
        {"Drops/Chapter1/Heart", 2},
        // Their sphere colliders copy field by field, not through their JSON form (several
        // allocations each); what is left are lists of references.
        {"Pets/DemoPet", 1},
        {"Bullets/Straight", 2},
    };
    for (const Case& c : cases) {
        const GameObject* tmpl = Resources::LoadTemplate(c.path);
        ASSERT_NE(tmpl, nullptr) << c.path;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 4; ++i) {
                Destroy(Instantiate(tmpl, holder->transform()));
            }
            Frames(1); // freed: their storage is kept for the next copies
        }
        const size_t before = g_allocations.load();
        GameObject* copy = Instantiate(tmpl, holder->transform());
        const size_t made = g_allocations.load() - before;
        EXPECT_LE(made, c.most) << c.path;
        Destroy(copy);
    }
}

TEST_F(InstantiateAllocationTest, ACopysAnimatorBindsIntoTheListsOfOneDestroyedBefore)
{
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    GameObject* source = GameObject::Create("Fighter");
    source->transform()->SetParent(holder->transform());
    auto* animator = source->AddComponent<Animator>();
    animator->controller.Reset(Resources::Load<AnimatorController>("Anim/Fighter"));
    ASSERT_NE(animator->controller.get(), nullptr);
    // A copy binds its controller on first use (its first advance in play).
    const auto bind = [&] {
        GameObject* copy = Instantiate(source, holder->transform());
        const Animator* made = copy->GetComponent<Animator>();
        const size_t before = g_allocations.load();
        const int layers = made->layerCount();
        const size_t allocations = g_allocations.load() - before;
        EXPECT_GT(layers, 0);
        Destroy(copy);
        return allocations;
    };
    bind();
    Frames(1); // freed: its lists are kept
    EXPECT_EQ(bind(), 0u);
}

} // namespace
