/*
 * Covers the reward popup, the choice of a slot layout for its widgets, and the variant where the
 * player picks one reward. The popup only displays what is already in the balance; on close it
 * sends icons to the counters and holds the matching amounts back until they land. The tests also
 * check that a caller's hold ends without a view stack, and that picking a reward flies nothing.
 */
#include "engine/ui/RectTransform.h"
#include "screens/economy/currency/CurrencyAcPoint.h"
#include "screens/economy/currency/CurrencyCoin.h"
#include "screens/economy/currency/CurrencyFly.h"
#include "screens/economy/reward/DropRewardComp.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "screens/economy/reward/DropRewardSelect.h"
#include "screens/economy/reward/RewardPosition.h"
#include "support/MainPageTest.h"

#include <tuple>

using namespace Game;

namespace {

class DropRewardTest : public TestSupport::MainPageTest {
protected:
    // Flying icons are parented to their counter, so counting below it separates coins from
    // points.
    static int Icons(Engine::Component* counter)
    {
        std::vector<CurrencyFly*> icons;
        counter->gameObject()->GetComponentsInChildren(icons);
        return static_cast<int>(icons.size());
    }
    // The tests rely on the widgets coming back in the order of the rewards passed to Show.
    static std::vector<DropRewardComp*> Widgets(Engine::GameObject* popup)
    {
        std::vector<DropRewardComp*> widgets;
        popup->GetComponentsInChildren(widgets);
        return widgets;
    }
};

TEST(RewardPositionTest, TheSetClosestToTheRewardCountWinsAndTiesKeepTheEarlier)
{
    // Builds sets that differ only in their number of slots, the one property the choice is
    // checked on.
    const auto sets = [](const std::vector<int>& slotCounts) {
        std::vector<RewardPosition> out;
        for (int n : slotCounts) {
            RewardPosition p;
            p.anchorPos.resize(static_cast<size_t>(n));
            out.push_back(p);
        }
        return out;
    };
    // Each case lists slot counts, rewards and the expected slot count. For 3 rewards, 2 and 4
    // slots are equally far, so the earlier 2 wins. 6 rewards still get the 5-slot set, although
    // one has no slot, and 0 rewards get the smallest.
    const std::vector<std::tuple<std::vector<int>, int, int>> cases{
        {{1, 2, 4, 3}, 3, 3}, {{2, 4}, 3, 2}, {{5}, 6, 5}, {{1, 2}, 0, 1}};
    for (const auto& [counts, rewards, chosen] : cases) {
        const std::vector<RewardPosition> s = sets(counts);
        ASSERT_NE(RewardPosition::Choose(s, static_cast<size_t>(rewards)), nullptr);
        EXPECT_EQ(RewardPosition::Choose(s, static_cast<size_t>(rewards))->anchorPos.size(), static_cast<size_t>(chosen));
    }
    // With no sets there is nothing to choose, so callers must expect null.
    EXPECT_EQ(RewardPosition::Choose({}, 2), nullptr);
}

TEST_F(DropRewardTest, RewardsSitInTheirSlotsAndOnlyCoinDiamondAndPointsFlyOnClose)
{
    EnterMainScene();
    // The balances already contain the rewards shown next: the 150 coins include the 50 in the
    // popup.
    root->dataRoot->coin = 150;
    root->dataRoot->aether = 20;
    root->dataRoot->acPoint = 5;
    DropRewardResult::Show({ExtraDropInstance::Create(ExtraDropInstance::Tp_Equip, 999, 1, 0),
                               ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 50, 0, 0),
                               ExtraDropInstance::Create(ExtraDropInstance::Tp_Aether, 20, 0, 0),
                               ExtraDropInstance::Create(ExtraDropInstance::Tp_AcPoint, 5, 0, 0)},
        true);
    Engine::GameObject* popup = Popup(DropRewardResult::ViewName);
    ASSERT_NE(popup, nullptr);
    auto* result = popup->GetComponent<DropRewardResult>();
    const std::vector<DropRewardComp*> widgets = Widgets(popup);
    ASSERT_EQ(widgets.size(), 4u);
    // An equipment the table does not know stays blank in its own slot.
    const RewardPosition& set = result->rewardPositions[3];
    // Four rewards use the set at index 3. The unknown equipment keeps slot 0 rather than being
    // skipped, which is why the coin widget is checked at index 1.
    for (size_t i = 0; i < widgets.size(); ++i) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(widgets[i]->transform());
        EXPECT_EQ(rect->anchoredPosition(), set.anchorPos[i]) << i;
    }
    EXPECT_EQ(TextAt(widgets[1]->gameObject(), "TxtValue"), "50");
    // The background is 500 wide plus the extra width of the chosen set.
    EXPECT_EQ(result->bg->sizeDelta().x, 500.0f + set.sizeDelta.x);
    // While the popup is open the counters show the new balance.
    EXPECT_EQ(root->GetShowCoin(), 150);

    // Closing starts the flight and places the holds: 150 - 50 shows 100 coins and 5 - 5 shows 0
    // points until the icons land.
    ASSERT_TRUE(Press(popup, "Bg/BtnClose"));
    EXPECT_EQ(Popup(DropRewardResult::ViewName), nullptr);
    EXPECT_GT(Icons(Engine::FindObjectOfType<CurrencyCoin>()), 0);
    EXPECT_GT(Icons(Engine::FindObjectOfType<CurrencyAcPoint>()), 0);
    EXPECT_EQ(root->GetShowCoin(), 100);
    EXPECT_EQ(root->GetShowAcPoint(), 0);
    Seconds(1.5);
    EXPECT_EQ(root->GetShowCoin(), 150);
    EXPECT_EQ(root->GetShowAcPoint(), 5);
}

TEST_F(DropRewardTest, WithoutAViewStackThePopupStillShowsAndTheCallersHoldsEnd)
{
    EnterMainScene();
    Engine::Destroy(ViewStack::getInstance()->gameObject());
    Frames(1);
    root->dataRoot->coin = 100;
    // The caller holds back all 100 coins and passes false to Show, so closing must release this
    // hold even though there is no view stack.
    root->ChangeDelayShowCoin(100, 0);
    DropRewardResult::Show({ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 100, 0, 0)}, false);
    // With the view stack gone the popup is looked up by type.
    auto* result = Engine::FindObjectOfType<DropRewardResult>();
    ASSERT_NE(result, nullptr);
    result->DoClose();
    EXPECT_EQ(Engine::FindObjectOfType<DropRewardResult>(), nullptr);
    EXPECT_EQ(root->GetShowCoin(), 100);
}

TEST_F(DropRewardTest, TheSelectPopupHandsOverThePickedRewardAndCloses)
{
    EnterMainScene();
    // Stays empty until the callback runs, so a missing call cannot be mistaken for a picked
    // reward.
    std::optional<ExtraDropInstance> picked;
    int closed = 0;
    DropRewardSelect::Show({ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 10, 0, 0),
                               ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, 3, 0, 0)},
        [&](const ExtraDropInstance& drop) {
            picked = drop;
            ++closed;
        });
    Engine::GameObject* popup = Popup(DropRewardSelect::ViewName);
    ASSERT_NE(popup, nullptr);
    const std::vector<DropRewardComp*> widgets = Widgets(popup);
    ASSERT_EQ(widgets.size(), 2u);
    // The second widget stands for the second reward, the 3 diamonds. One click must run the
    // callback exactly once and close the popup.
    widgets[1]->OnClick();
    EXPECT_EQ(picked, ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, 3, 0, 0));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Popup(DropRewardSelect::ViewName), nullptr);
    // Choosing flies nothing.
    EXPECT_EQ(Icons(Engine::FindObjectOfType<CurrencyCoin>()), 0);
}

} // namespace
