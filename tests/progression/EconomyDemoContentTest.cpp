/*
 * Walks the shipped economy tables, from shops and gifts to sign-in, battle pass, chapter rewards
 * and patrol, and checks that what they promise can be granted. The first test passes each reward
 * it meets to ExpectDrop, which loads the drop table the reward names and looks up its template.
 * The second starts from the store's product ids and asks the manager behind each for the matching
 * entry. Tables are read through the manager singletons, so the checks for errors and a quit
 * request come at the end.
 */
#include "account/MgrDailyAdv.h"
#include "account/MgrPayment.h"
#include "engine/Application.h"
#include "progression/ExtraDropContainer.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/chapter/MgrChapterReward.h"
#include "progression/gift/MgrDailyGift.h"
#include "progression/gift/MgrDailySign.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "progression/patrol/MgrPatrol.h"
#include "progression/shop/MgrEquipShop.h"
#include "progression/shop/MgrShop.h"
#include "progression/shop/MgrShopGift.h"
#include "screens/economy/shop/ShopDiamond.h"
#include "support/EngineTest.h"

#include <string>

using namespace Game;

namespace {

class EconomyDemoContentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }
    // The reward names a template of a drop table that loads.
    static void ExpectDrop(const ExtraDropParam& drop, const std::string& where)
    {
        // A new container for each reward, because a container that is given the same path again
        // reports success without reading it, even if the first load failed.
        ExtraDropContainer container;
        // ASSERT leaves just this helper, not the calling test, so one broken table does not hide
        // the rewards after it. It also keeps the lookup below from running on an empty container.
        ASSERT_TRUE(container.SetExtraDropConfig(drop.configPath)) << where;
        EXPECT_NE(container.GetExtraDropTemplate(drop.dropId), nullptr) << where;
    }
};

TEST_F(EconomyDemoContentTest, EveryShippedEconomyTableLoadsAndNamesDropsThatExist)
{
    MgrDailyAdv& quotas = *MgrDailyAdv::getInstance();
    EXPECT_GT(quotas.GetDailyAdvAmount(1), 0); // battle revive
    EXPECT_GT(quotas.GetDailyAdvAmount(2), 0); // battle re-roll

    MgrShop& shop = *MgrShop::getInstance();
    for (int id = 1; id <= shop.baoxiangTmplAmount(); ++id) {
        ExpectDrop(shop.GetBaoxiangTemplate(id)->drop, "chest " + std::to_string(id));
    }
    for (int id = 1; id <= shop.dailyRewardTmplAmount(); ++id) {
        const MgrShop::DailyRewardTemplate& reward = *shop.GetDailyRewardTemplate(id);
        // Without this tier the shop would have nothing to offer an account at its starting state.
        // The loop below goes over the other tiers too, which such an account does not reach yet.
        ASSERT_NE(reward.GetRewardTmpl(), nullptr) << "a tier for a new account";
        for (const auto& tier : *reward.rewards) {
            ExpectDrop(tier.extraDrop, "daily reward " + std::to_string(id));
            ExpectDrop(tier.extraCriticalDrop, "daily reward " + std::to_string(id));
        }
    }
    EXPECT_GT(shop.GetCoinTemplate(1)->GetCoinAmount(), 0);
    EXPECT_FALSE(MgrEquipShop::getInstance()->GetShopItems()->empty());

    for (const auto& gift : *MgrShopGift::getInstance()->payGiftCfg()->tmpls) {
        ExpectDrop(gift.reward, "gift " + std::to_string(gift.id));
    }
    EXPECT_TRUE(MgrShopGift::getInstance()->CaculateCurrentPayGiftTemplate(nullptr));
    for (const auto& gift : MgrDailyGift::getInstance()->GetDailyGiftTmpls()) {
        ASSERT_NE(gift.CaculateDailyGiftReward(), nullptr) << gift.title;
        for (const auto& tier : *gift.rewards) {
            ExpectDrop(tier.drop, gift.title);
        }
    }
    // The sign-in calendar is looked up by turn; both turn 0 and turn 1 must have a table with
    // valid drops.
    for (int turn : {0, 1}) {
        const MgrDailySign::DailySignConfig* table = MgrDailySign::getInstance()->GetDailySignTemplate(turn);
        ASSERT_NE(table, nullptr) << turn;
        for (const auto& day : *table->tmpls) {
            ExpectDrop(day.drop, day.name);
        }
    }
    const MgrBattlePass::BattlePassRewardGroup* group = MgrBattlePass::getInstance()->GetBattlePassRewardGroup();
    ASSERT_NE(group, nullptr);
    for (const auto& reward : *group->freeRewards) {
        ExpectDrop(reward.drop, reward.title);
    }
    for (const auto& reward : *group->vipRewards) {
        ExpectDrop(reward.drop, reward.title);
    }
    // The table is walked until an id has no row, so ids must be consecutive from 1: a gap would
    // end the loop and leave the later rows unchecked.
    for (int id = 1; MgrChapterReward::getInstance()->GetRewardTemplate(id) != nullptr; ++id) {
        const MgrChapterReward::RewardTemplate& rung = *MgrChapterReward::getInstance()->GetRewardTemplate(id);
        // The hero soul reward is optional. A rung without an icon for it has no drop to look up
        // and is passed over.
        if (!rung.rewardHeroSoulIcon.empty()) {
            ExpectDrop(rung.rewardHeroSoul, "chapter reward " + std::to_string(id));
        }
    }
    // The longest patrol time must exceed the shortest, or there would be no span in which rewards
    // can build up.
    EXPECT_GT(MgrPatrol::getInstance()->GetLastTimeMax(), MgrPatrol::getInstance()->GetLastTimeMin());
    EXPECT_FALSE(Engine::Application::quitRequested());
    EXPECT_FALSE(log.ContainsAt(Engine::LogLevel::Error, ""));
}

TEST_F(EconomyDemoContentTest, EveryProductOfTheStoreFindsWhatItGrants)
{
    // The loop goes from product to gift and not the other way round: a product without a gift
    // would be one a player can pay for and get nothing.
    for (const std::string& id : MgrPayment::Pay_BuyDailyGift) {
        EXPECT_NE(MgrDailyGift::getInstance()->GetDailyGiftTmpl(id), nullptr) << id;
    }
    for (const std::string& id : MgrPayment::Pay_BuyTimeLimitGift) {
        const MgrTimeLimitGift::TimeLimitGiftTemplate* gift = MgrTimeLimitGift::getInstance()->GetTimeLimitGiftTemplate(id);
        // Stops the test at a missing gift, since the next line reads its drop.
        ASSERT_NE(gift, nullptr) << id;
        ExpectDrop(gift->drop, id);
    }
    for (const char* id : {MgrPayment::Pay_Diamond_1, MgrPayment::Pay_Diamond_2, MgrPayment::Pay_Diamond_3,
             MgrPayment::Pay_Diamond_4, MgrPayment::Pay_Diamond_5, MgrPayment::Pay_Diamond_6}) {
        EXPECT_NE(ShopDiamond::GetPayDiamondTemplate(id), nullptr) << id;
    }
    EXPECT_NE(MgrShopGift::getInstance()->GetPayGiftTemplate(MgrPayment::Pay_Gift1), nullptr);
    // Here the link runs the other way: the battle pass row names its product, which must be the
    // id the store sells.
    EXPECT_EQ(MgrBattlePass::getInstance()->battlePassTmpl()->payId, MgrPayment::Pay_BuyBattlePass);
}

} // namespace
