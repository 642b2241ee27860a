/*
 * Covers the shop's daily rewards: the order of free and video takes, the countdown to a critical
 * take, the day change of each row and the extra drops. DoAdv(id) is the entry point for a take; a
 * free one is granted at once, a video one after its video, and the displayed balance follows once
 * the coins have flown. The tests step simulated time between takes, because a press during a
 * running video is ignored. One test checks the drop configuration itself, and a derived fixture
 * swaps in edited drops before the shop opens.
 */
#include "engine/Json.h"
#include "progression/ExtraDropContainer.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/shop/ShopDailyReward.h"
#include "screens/economy/shop/ShopDailyRewardResult.h"
#include "screens/economy/shop/ShopTestPage.h"
#include "support/AssetFiles.h"

#include <filesystem>
#include <fstream>

using namespace Game;

namespace {

// Demo rows: 1) 200 coin, one free and two video takes a day, critical every third take, the
// day turning at 05:00; 3) 20 aether, one free and one video take, critical every fourth take
// (an equipment piece), the day turning at 04:00.
class ShopDailyRewardTest : public TestSupport::ShopTestPage {
protected:
    // Hides the base class's Section(name), so Row has to qualify the base call. Row numbers start
    // at 1 while the scene objects start at Row0, so row 1 reads DailyReward/Row0.
    ShopDailyReward* Section() { return SectionComp<ShopDailyReward>("DailyReward"); }
    std::string Row(int row, const std::string& path) { return TextAt(ShopTestPage::Section("DailyReward/Row" + std::to_string(row - 1)), path); }
};

TEST_F(ShopDailyRewardTest, FreeTakesComeFirstThenVideosThenTheCountdownAndTheCriticalCountRunsDown)
{
    OpenShop();
    ShopDailyReward* section = Section();
    ASSERT_NE(section, nullptr);
    const ShopDailyReward::RewardInfo& info = section->rwdInfos[0];
    EXPECT_TRUE(Shown(info.btFree.get()));
    EXPECT_EQ(Row(1, "TxtCritical"), "Critical in 2");

    section->DoAdv(1);
    EXPECT_EQ(root->dataRoot->coin, 200);
    // dataRoot holds the real balance and GetShowCoin the one on display, which lags until the
    // coins arrive.
    EXPECT_EQ(root->GetShowCoin(), 0);
    ASSERT_EQ(Commits("Shop_DailyReward").size(), 1u);
    EXPECT_EQ(Commits("Shop_DailyReward")[0].dump(), "[1]");
    Seconds(2);
    EXPECT_EQ(root->GetShowCoin(), 200);
    EXPECT_TRUE(Shown(info.btAdv.get()));
    EXPECT_EQ(Row(1, "TxtCritical"), "Critical in 1");

    // Each video take waits for its video; a press while one plays starts nothing more.
    section->DoAdv(1);
    section->DoAdv(1);
    EXPECT_EQ(root->dataRoot->coin, 200);
    Seconds(2.5);
    EXPECT_EQ(root->dataRoot->coin, 400);
    EXPECT_EQ(Row(1, "TxtCritical"), "Critical in 0");
    EXPECT_TRUE(MgrShop::getInstance()->IsDailyRewardOnCritical(*MgrShop::getInstance()->GetDailyRewardTemplate(1)));
    section->DoAdv(1);
    Seconds(2.5);
    // Third and last take of the day, a critical one: it still pays the plain 200, giving 3 x 200
    // = 600.
    EXPECT_EQ(root->dataRoot->coin, 600);
    Seconds(1);
    EXPECT_FALSE(Shown(info.btAdv.get()));
    EXPECT_FALSE(Shown(info.btFree.get()));
    EXPECT_TRUE(Shown(info.ndAdvTime.get()));
    section->DoAdv(1);
    Seconds(2.5);
    EXPECT_EQ(root->dataRoot->coin, 600);
    EXPECT_EQ(Commits("Shop_DailyReward").size(), 3u);
}

TEST_F(ShopDailyRewardTest, EachRowTurnsAtItsOwnSecondAndTheCriticalCountCarriesAcrossDays)
{
    OpenShop();
    ShopDailyReward* section = Section();
    MgrShop& shop = *MgrShop::getInstance();
    const MgrShop::DailyRewardTemplate& coin = *shop.GetDailyRewardTemplate(1);
    const MgrShop::DailyRewardTemplate& aether = *shop.GetDailyRewardTemplate(3);
    section->DoAdv(1);
    section->DoAdv(3);
    Seconds(2.5);
    section->DoAdv(3);
    Seconds(2.5);
    EXPECT_EQ(shop.GetDailyRewardLeftAmount(aether), 0);
    const int pieces = MgrEquipData::getInstance()->GetEquipQueueLength();

    // 04:30: the aether row's day has turned, the coin row's not yet.
    clock->Set(1767225600.0 + 4.5 * 3600);
    EXPECT_EQ(shop.GetDailyRewardLeftAmount(aether), 2);
    EXPECT_EQ(shop.GetDailyRewardFreeLeftAmount(coin), 0);
    section->DoAdv(3);
    // Two takes from the day before and this free one: 3 x 20 = 60. The count of three also makes
    // the next take the critical one, although the day has changed in between.
    EXPECT_EQ(root->dataRoot->aether, 60);
    // The fourth take is the critical one: its drop is an equipment piece.
    EXPECT_TRUE(shop.IsDailyRewardOnCritical(aether));
    section->DoAdv(3);
    Seconds(2.5);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), pieces + 1);
    Engine::GameObject* popup = Popup(ShopDailyRewardResult::ViewName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<ShopDailyRewardResult>()->equipTmplId(), 101);
    // The critical take adds its usual 20 to the 60, and by now the display has caught up.
    EXPECT_EQ(root->GetShowAether(), 80);
}

// The leaves a drop template can give, through its sub-templates.
void GatherLeaves(const ExtraDropContainer& container, int dropId, std::vector<ExtraDropContainer::TemplatePtr>& out, int depth = 0)
{
    const ExtraDropContainer::TemplatePtr tmpl = container.GetExtraDropTemplate(dropId);
    // A missing template or a chain nested more than 16 deep adds a null instead of ending
    // silently. The depth limit stops a template that leads back to itself, and the caller's check
    // on each leaf then fails.
    if (tmpl == nullptr || depth > 16) {
        out.push_back(nullptr);
        return;
    }
    if (!tmpl->HasChildren()) {
        out.push_back(tmpl);
        return;
    }
    for (int sub : *tmpl->subIds) {
        GatherLeaves(container, sub, out, depth + 1);
    }
}

TEST_F(ShopDailyRewardTest, TheDemoRowsExtraAndCriticalRollsGiveEquipment)
{
    MgrShop& shop = *MgrShop::getInstance();
    int rows = 0;
    // Ids have to run on from 1: the loop ends at the first id without a template. The final count
    // of 3 keeps an empty or cut-off table from passing unnoticed.
    for (int id = 1; const MgrShop::DailyRewardTemplate* tmpl = shop.GetDailyRewardTemplate(id); ++id, ++rows) {
        for (const MgrShop::DailyRewardTemplate::RewardTmpl& tier : *tmpl->rewards) {
            for (const ExtraDropParam* drop : {&tier.extraDrop, &tier.extraCriticalDrop}) {
                ExtraDropContainer container;
                ASSERT_TRUE(container.SetExtraDropConfig(drop->configPath)) << "row " << id;
                std::vector<ExtraDropContainer::TemplatePtr> leaves;
                GatherLeaves(container, drop->dropId, leaves);
                for (const ExtraDropContainer::TemplatePtr& leaf : leaves) {
                    ASSERT_NE(leaf, nullptr) << "row " << id << " drop " << drop->dropId;
                    EXPECT_EQ(leaf->dropType, ExtraDropInstance::Tp_Equip) << "row " << id << " drop " << drop->dropId;
                    // For an equipment drop, dropParamA is the equipment template's id.
                    EXPECT_NE(MgrEquip::getInstance()->GetEquipTemplate(leaf->dropParamA), nullptr) << "row " << id;
                }
            }
        }
    }
    EXPECT_EQ(rows, 3);
}

// The demo content with row 1's extra roll giving 100 diamonds (drop 15) and its critical one a
// piece of template 101 (drop 9).
class ShopDailyRewardRollTest : public ShopDailyRewardTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, and the demo assets are copied into the test's save
        // directory so that the edit does not touch the demo files.
        ShopDailyRewardTest::SetUp();
        const std::filesystem::path assets = saveDir() / "assets";
        std::filesystem::copy(TestSupport::DemoAssetsPath(), assets, std::filesystem::copy_options::recursive);
        std::ifstream in(assets / "Config/Shop.json");
        Engine::Json shop = Engine::Json::parse(in);
        in.close();
        for (Engine::Json& tier : shop["dailyRewards"][0]["rewards"]) {
            tier["extraDrop"]["dropId"] = 15;
            tier["extraCriticalDrop"]["dropId"] = 9;
        }
        TestSupport::WriteAsset(assets, "Config/Shop.json", shop.dump());
        // Has to happen before OpenShop, so that the shop is built from the edited rows.
        UseAssets(assets);
    }
};

TEST_F(ShopDailyRewardRollTest, WhateverTheRollGivesIsGrantedAndOnlyAPieceOpensThePopup)
{
    OpenShop();
    ShopDailyReward* section = Section();
    ASSERT_NE(section, nullptr);
    // Row 2 has no critical take: no count shows.
    EXPECT_FALSE(Shown(section->rwdInfos[1].txtCritical.get()));
    EXPECT_TRUE(Shown(section->rwdInfos[0].txtCritical.get()));
    const int diamonds = root->dataRoot->diamond;
    const int pieces = MgrEquipData::getInstance()->GetEquipQueueLength();

    section->DoAdv(1);
    Seconds(2);
    EXPECT_EQ(root->dataRoot->coin, 200);
    EXPECT_EQ(root->dataRoot->diamond, diamonds + 100);
    EXPECT_EQ(Popup(ShopDailyRewardResult::ViewName), nullptr);
    section->DoAdv(1);
    Seconds(2.5);
    EXPECT_EQ(root->dataRoot->diamond, diamonds + 200);
    EXPECT_EQ(Popup(ShopDailyRewardResult::ViewName), nullptr);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), pieces);

    // The third take is critical: a piece is made and shown once the coins have flown.
    section->DoAdv(1);
    Seconds(2.5);
    // Still 200 over the start: the critical roll takes the place of the extra one and does not
    // come on top of it.
    EXPECT_EQ(root->dataRoot->diamond, diamonds + 200);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), pieces + 1);
    Seconds(2);
    Engine::GameObject* popup = Popup(ShopDailyRewardResult::ViewName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<ShopDailyRewardResult>()->equipTmplId(), 101);
    // An unfilled {0} would mean the name was never put into the text's format.
    EXPECT_NE(TextAt(popup, "Dialog/TxtName"), "{0}");
}

} // namespace
