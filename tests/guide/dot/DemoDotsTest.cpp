/*
 * Checks the red dots for technology, battle pass, daily sign-in and timed gifts by changing the
 * data behind each rule and asking IsDot again. The dot is queried directly after each change,
 * with no frame in between. Account data comes through root and time through clock.
 */
#include "guide/dot/MgrRedDot.h"

#include "progression/MgrTechnology.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "progression/gift/MgrDailySign.h"
#include "progression/gift/MgrTimeLimitGift.h"
#include "support/MainPageTest.h"

using namespace Game;
using Dot = MgrRedDot;

namespace {

// The dots whose rules read the demo's periodic-reward and technology tables.
class DemoDotsTest : public TestSupport::MainPageTest {};

TEST_F(DemoDotsTest, TheTechnologyDotNeedsThePriceAndTheLevelOfTheNextTechnology)
{
    DataRoot& account = *root->dataRoot;
    // Ample funds and level leave nothing to hold the dot back, so emptying coin and aether is
    // what turns it off.
    account.coin = account.aether = account.diamond = 1000000;
    account.level = 99;
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_TechnologyCanUpgrade));
    account.coin = account.aether = 0;
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_TechnologyCanUpgrade));
    account.coin = account.aether = 1000000;
    MgrTechnology::getInstance()->currentTechnologyId(MgrTechnology::getInstance()->MaxTechnologyId());
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_TechnologyCanUpgrade)) << "the chain has ended";
}

TEST_F(DemoDotsTest, TheBattlePassDotCountsUntakenRewardsUpToThePassLevel)
{
    MgrBattlePass* pass = MgrBattlePass::getInstance();
    MgrBattlePass::BattlePassData* data = pass->battlePassData();
    ASSERT_NE(data, nullptr);
    data->level = 0;
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_BattlePassHasReward));
    data->level = 2;
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_BattlePassHasReward));
    // Levels 1 and 2 taken (bits 0 and 1).
    data->freeReward = std::vector<int32_t>{3};
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_BattlePassHasReward));
    data->isVip = true;
    // The expected value comes from the pass itself: untaken VIP rewards raise the dot just when
    // IsVip agrees, whatever the stored flag says.
    EXPECT_EQ(Dot::IsDot(Dot::Tp_BattlePassHasReward), pass->IsVip());
}

TEST_F(DemoDotsTest, TheSignInDotReturnsWithTheNextDailyRefresh)
{
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_DailySignCanTake));
    // The sign-in has to succeed, or the dot would stay on for want of a signature.
    ASSERT_NE(MgrDailySign::getInstance()->DoSign(), nullptr);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_DailySignCanTake));
    // Signed at 00:00 (UTC device): the next day starts at 05:00.
    clock->Advance(5 * 3600 - 1);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_DailySignCanTake));
    clock->Advance(1);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_DailySignCanTake));
}

TEST_F(DemoDotsTest, TheGiftDotShowsWhileAnOpenGiftHasNotBeenPresented)
{
    MgrTimeLimitGift* gifts = MgrTimeLimitGift::getInstance();
    root->dataRoot->level = 2;
    const auto open = gifts->CaculateActiveTimeLimitGift();
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_TimeLimitGiftGuide));
    // Each open gift is marked, since one left unpresented would keep the dot on.
    for (const auto& gift : *open) {
        gifts->SetGuided(gift.tmplId);
    }
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_TimeLimitGiftGuide));
}

} // namespace
