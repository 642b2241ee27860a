/*
 * Tests the idle patrol popup and its fast variant, together with the order in which rewards are
 * shown. A normal take depends on elapsed time, so the tests move the clock. A fast patrol is paid
 * with diamonds or a video, and the diamond route waits for a top-up and then finishes without
 * another click.
 */
#include "account/MgrAdvertisement.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/Resources.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/patrol/PatrolFastView.h"
#include "screens/economy/patrol/PatrolShortView.h"
#include "screens/economy/patrol/PatrolView.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

using Drop = ExtraDropInstance;

// Reduces drops to their type numbers, so that tests compare order without regard to amounts.
std::vector<int> Types(const std::vector<Drop>& list)
{
    std::vector<int> out;
    for (const Drop& d : list) {
        out.push_back(d.type);
    }
    return out;
}

class PatrolViewTest : public TestSupport::MainPageTest {
protected:
    PatrolView* Open()
    {
        EnterMainScene();
        MgrPatrol::getInstance()->dataSave();
        PatrolView::DoShow(Engine::Resources::LoadTemplate("MainScene/Patrol/PatrolView"));
        Frames(2);
        Engine::GameObject* popup = Popup(PatrolView::ViewName);
        return popup != nullptr ? popup->GetComponent<PatrolView>() : nullptr;
    }
    // Empty when the reward popup is not open, so a non-empty result also proves that it opened.
    static std::vector<int> ShownTypes()
    {
        Engine::GameObject* popup = Popup(DropRewardResult::ViewName);
        std::vector<int> out;
        if (popup != nullptr) {
            for (const Drop& d : popup->GetComponent<DropRewardResult>()->dropList()) {
                out.push_back(d.type);
            }
        }
        return out;
    }
};

TEST(PatrolViewOrder, CoinAndExperienceMoveToTheFrontInTurn)
{
    const auto order = [](std::vector<Drop> list) { return Types(PatrolView::OrderForShow(std::move(list))); };
    // Types 1 and 10 are pulled to the front one after the other: 3, 1, 11, 10 becomes 1, 3, 11,
    // 10 and then 10, 1, 3, 11. The others keep their relative order.
    EXPECT_EQ(order({Drop::Create(3, 101, 1, 0), Drop::Create(1, 10, 0, 0), Drop::Create(11, 1, 1, 0), Drop::Create(10, 5, 0, 0)}),
        (std::vector<int>{10, 1, 3, 11}));
    EXPECT_EQ(order({Drop::Create(3, 101, 1, 0), Drop::Create(11, 1, 1, 0)}), (std::vector<int>{3, 11}));
    EXPECT_TRUE(order({}).empty());
}

TEST_F(PatrolViewTest, ATakeShowsWhatWasGrantedAndNothingBeforeTheMinimumTime)
{
    PatrolView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->nodeCantTake->gameObject()->activeSelf());
    view->DoTakePatrol();
    Frames(1);
    EXPECT_EQ(Popup(DropRewardResult::ViewName), nullptr);

    clock->Advance(3600);
    // Moving the clock does not redraw the view; the second that follows gives it time to swap its
    // nodes.
    Seconds(1);
    EXPECT_TRUE(view->nodeTake->gameObject()->activeSelf());
    const int coin = root->dataRoot->coin;
    view->DoTakePatrol();
    const std::vector<int> shown = ShownTypes();
    ASSERT_FALSE(shown.empty());
    // Either type may lead, since what a patrol drops is not fixed here.
    EXPECT_TRUE(shown[0] == Drop::Tp_Coin || shown[0] == Drop::Tp_GameExp);
    EXPECT_GT(root->dataRoot->coin, coin);
    // Taking restarts the wait, and the view must show that at once, with no frame in between.
    EXPECT_TRUE(view->nodeCantTake->gameObject()->activeSelf());
}

TEST_F(PatrolViewTest, AFastPatrolByDiamondsWaitsForTheTopUpAndAVideoNeedsAUseLeft)
{
    Open();
    PatrolFastView::DoShow(Engine::Resources::LoadTemplate("MainScene/Patrol/PatrolFastView"));
    Frames(1);
    PatrolFastView* fast = Popup(PatrolFastView::ViewName)->GetComponent<PatrolFastView>();
    fast->DoFastRewardByDiamond();
    EXPECT_NE(Popup(StageShopDiamond::ViewName), nullptr);
    EXPECT_EQ(MgrPatrol::getInstance()->dataSave()->fastDiamondTimes, 0);
    // Exactly the price: the waiting patrol runs on its own within two frames, spends all 50, and
    // replaces the fast popup with the reward popup.
    root->dataRoot->diamond = 50;
    Frames(2);
    EXPECT_EQ(MgrPatrol::getInstance()->dataSave()->fastDiamondTimes, 1);
    EXPECT_EQ(root->dataRoot->diamond, 0);
    EXPECT_NE(Popup(DropRewardResult::ViewName), nullptr);
    EXPECT_EQ(Popup(PatrolFastView::ViewName), nullptr);

    // Uses up the day's videos by setting the count to its limit before the popup is opened.
    MgrPatrol::getInstance()->dataSave()->fastAdvTimes = MgrPatrol::getInstance()->GetPatrolFastReward()->dailyAdvTimes;
    PatrolFastView::DoShow(Engine::Resources::LoadTemplate("MainScene/Patrol/PatrolFastView"));
    Frames(1);
    // The earlier popup has closed, so its pointer must be fetched again.
    fast = Popup(PatrolFastView::ViewName)->GetComponent<PatrolFastView>();
    EXPECT_FALSE(fast->nodeAdv->gameObject()->activeSelf());
    // The handler is called although its button is hidden: it has to check the limit itself and
    // start no video.
    fast->DoFastRewardByAdv();
    EXPECT_FALSE(MgrAdvertisement::getInstance()->isWaiting());
}

} // namespace
