// A monster's drop roll that brings nothing into the room allocates nothing once warm: deaths
// happen in battle frames that build no object. Counted through the alloc programs' operator new.
#include "alloc/CountingNew.h"
#include "battle/drop/DropInfoArray.h"
#include "battle/drop/ExtraDropInfo.h"
#include "engine/GameObject.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropMgr.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class DropRollAllocationTest : public TestSupport::EngineTest {};

TEST_F(DropRollAllocationTest, ARollThatDropsNothingAllocatesNothing)
{
    // Row 2 is a leaf that names nothing; row 3 spawns a coin, but its roll misses (the seed is
    // fixed) and it has no supply.
    ASSERT_TRUE(ExtraDropMgr::getInstance()->container().SetExtraDropConfig(std::string("runstate/DropNothing")));
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    DropInfoArray drops;
    drops.extraDrops.resize(2);
    for (ExtraDropInfo& point : drops.extraDrops) {
        point.dropTransform = enemy->transform();
        point.extraId = 1;
    }
    drops.subRand = std::make_shared<GameRandom>();
    drops.subRand->SetRandSeed(7);
    const size_t objects = Engine::ObjectTable::LiveCount();
    drops.DoDrop(); // warm: the container's path has its room
    const size_t before = g_allocations.load();
    for (int i = 0; i < 50; ++i) {
        drops.DoDrop();
    }
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(Engine::ObjectTable::LiveCount(), objects);
    EXPECT_TRUE(GameLogicGlobal::getInstance()->lootDrops.empty());
}

} // namespace
