#include "progression/MgrEquipData.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/shop/ShopDailyReward.h"
#include "screens/economy/shop/ShopDailyRewardResult.h"
#include "screens/economy/shop/ShopTestPage.h"

using namespace Game;

namespace {

// Demo rows: 1) 200 coin, one free and two video takes a day, critical every third take, the
// day turning at 05:00; 3) 20 aether, one free and one video take, critical every fourth take
// (an equipment piece), the day turning at 04:00.
class ShopDailyRewardTest : public TestSupport::ShopTestPage {
protected:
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
    EXPECT_EQ(root->dataRoot->aether, 60);
    // The fourth take is the critical one: its drop is an equipment piece.
    EXPECT_TRUE(shop.IsDailyRewardOnCritical(aether));
    section->DoAdv(3);
    Seconds(2.5);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), pieces + 1);
    Engine::GameObject* popup = Popup(ShopDailyRewardResult::ViewName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<ShopDailyRewardResult>()->equipTmplId(), 101);
    EXPECT_EQ(root->GetShowAether(), 80);
}

} // namespace
