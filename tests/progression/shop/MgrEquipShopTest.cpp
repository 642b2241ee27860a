#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "progression/shop/MgrEquipShop.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

using namespace Game;

namespace {

// Level entries 1, 5, 5 and 10; each rolls one certain offer named by its template id (paramA),
// the first level-5 entry also a coin reward that does not belong in the shop.
constexpr const char* kDrops = R"({"configs":[
  {"id":1,"dropType":50,"dropParamA":1,"dropParamB":1,"dropParamC":100},
  {"id":5,"subIds":[51,52]},
  {"id":51,"dropType":50,"dropParamA":5,"dropParamB":2,"dropParamC":300},
  {"id":52,"dropType":1,"dropParamA":40},
  {"id":6,"dropType":50,"dropParamA":6,"dropParamB":2,"dropParamC":300},
  {"id":10,"dropType":50,"dropParamA":10,"dropParamB":3,"dropParamC":900}]})";

class MgrEquipShopTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Config/ShopDrops.json", kDrops);
        TestSupport::WriteAsset(root, "Config/EquipShop.json", R"({"dailyFreeAmount":2,"diamondRefresh":30,"gameLevelDrops":[
            {"drop":{"configPath":"Config/ShopDrops","dropId":1},"gameLevel":1},
            {"drop":{"configPath":"Config/ShopDrops","dropId":10},"gameLevel":10},
            {"drop":{"configPath":"Config/ShopDrops","dropId":5},"gameLevel":5},
            {"drop":{"configPath":"Config/ShopDrops","dropId":6},"gameLevel":5}]})");
        UseAssets(root);
        clock->Set(1767258000.0); // 2026-01-01 09:00 UTC
    }
    static int FirstOffer() { return MgrEquipShop::getInstance()->GetShopItems()->at(0).item.paramA; }

    std::filesystem::path root;
    MgrEquipShop& shop = *MgrEquipShop::getInstance();
};

TEST_F(MgrEquipShopTest, OffersComeFromTheHighestLevelEntryReached)
{
    MgrRoot::getInstance()->dataRoot->level = 7;
    ASSERT_EQ(shop.GetShopItems()->size(), 1u);
    // The first of the two level-5 entries; its coin reward is left out.
    EXPECT_EQ(FirstOffer(), 5);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "MgrEquipShop RefreshShopItems drop Config/ShopDrops id 5 has wrong type 1"));
    Frames(1);
    const auto saved = MgrData::LoadData<MgrData::SaveDataImpl<MgrEquipShop::DataEquipShop>>(MgrEquipShop::DataSaveTag);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveObj.shopItems->at(0).item.paramC, 300);

    shop.CostShopItem(shop.GetShopItems()->at(0));
    EXPECT_TRUE(shop.GetShopItems()->at(0).selled);
    MgrRoot::getInstance()->dataRoot->level = 12;
    shop.RefreshShopItems();
    EXPECT_EQ(FirstOffer(), 10);
    EXPECT_FALSE(shop.GetShopItems()->at(0).selled);

    // No entry reached: the offers stay.
    MgrRoot::getInstance()->dataRoot->level = 0;
    shop.RefreshShopItems();
    EXPECT_EQ(FirstOffer(), 10);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "MgrEquipShop RefreshShopItems game level 0 no drop template"));
}

TEST_F(MgrEquipShopTest, FreeRefreshesComeBackAtTheDailyRefresh)
{
    EXPECT_EQ(shop.GetDailyFreeAmount(), 2);
    shop.CostDailyFreeAmount();
    shop.CostDailyFreeAmount();
    EXPECT_EQ(shop.GetDailyFreeAmount(), 0);
    EXPECT_EQ(shop.GetDiamondRefreshCost(), 30);
    // Made at 09:00: the next refresh is 05:00 of the next day.
    EXPECT_EQ(shop.GetNextRefreshTime(), 1767330000);
    clock->Set(1767330000.0);
    EXPECT_EQ(shop.GetDailyFreeAmount(), 2);
    // Made at 04:00: 05:00 of the same day.
    clock->Set(1767412800.0);
    shop.CostDailyFreeAmount();
    EXPECT_EQ(shop.GetNextRefreshTime(), 1767416400);
    EXPECT_EQ(shop.GetDailyFreeAmount(), 1);
}

} // namespace
