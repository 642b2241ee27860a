// Warm copies of the demo's monsters, drops and pickups allocate little: their nested records,
// lists and names are copied in place or shared with the template, not rebuilt through JSON.
#include "alloc/CountingNew.h"
#include "support/EngineTest.h"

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

} // namespace
