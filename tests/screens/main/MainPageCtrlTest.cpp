/*
 * Drives the main page's tab bar and its pager together and checks that they agree on the page.
 * Tab presses, swipes and SwitchToPage calls go in; the page index on both sides, the positions of
 * highlight, tabs and columns, and the animator states come out. The page index changes at once
 * while the positions glide, so the tests let frames or seconds pass before they read an end
 * position. The fixture enters the main scene first and takes the pager and its scroll rect from
 * the bar.
 */
#include "screens/main/MainPageCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "guide/dot/MgrRedDot.h"
#include "guide/dot/UIDot.h"
#include "support/MainPageTest.h"

#include <vector>

using namespace Game;

namespace {

constexpr const char* kMain = "Canvas/ViewRoot/MainRoot/MainView";

class MainPageCtrlTest : public TestSupport::MainPageTest {
protected:
    // The scene must be entered before the bar can be looked up. A failed assertion here ends the
    // set-up before the null bar is used, and gtest then skips the test body.
    void SetUp() override
    {
        MainPageTest::SetUp();
        EnterMainScene();
        bar = Find(std::string(kMain) + "/TabBar")->GetComponent<MainPageCtrl>();
        ASSERT_NE(bar, nullptr);
        pager = bar->pageView.get();
        scroll = pager->gameObject()->GetComponent<Engine::ScrollRect>();
    }

    // Reads the anchored x, which is relative to the parent and so gives the bar's own layout
    // numbers wherever the bar sits on the screen.
    static float X(const Engine::Component* c)
    {
        return dynamic_cast<const Engine::RectTransform*>(c->transform())->anchoredPosition().x;
    }
    std::vector<float> Tabs() const
    {
        std::vector<float> xs;
        for (const auto& tab : bar->btCtrls) {
            xs.push_back(X(tab->transform()));
        }
        return xs;
    }
    std::vector<float> Columns() const
    {
        std::vector<float> xs;
        for (const auto& column : bar->imgColumns) {
            xs.push_back(X(column.get()));
        }
        return xs;
    }
    // Name of the state that layer 0 of the tab's animator is in. During a change this lags behind
    // the page index, so tests wait before asking for the new state.
    std::string TabState(size_t i) const
    {
        return bar->btCtrls[i]->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    // The name is a path below the pager's content, so it reaches pages and also objects inside a
    // page, as in "ChapterPage/BtnPlay".
    Engine::Transform* Page(const std::string& name) const { return scroll->content->transform()->Find(name); }

    MainPageCtrl* bar = nullptr;
    PageView* pager = nullptr;
    Engine::ScrollRect* scroll = nullptr;
};

// A size mismatch leaves this helper before the loop can index past the shorter vector. It leaves
// only the helper: the calling test goes on.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], want[i], 0.01f) << "element " << i;
    }
}

TEST_F(MainPageCtrlTest, TheBarStartsOnTheChapterPageWithoutAnimation)
{
    // A 1080 bar with a 480 highlight: the other tabs are 300 wide.
    EXPECT_FLOAT_EQ(bar->normalWidth(), 300.0f);
    EXPECT_EQ(bar->pageIndex, 2);
    EXPECT_EQ(pager->currentPageIndex, 2);
    // The chapter page is the last of three, so the pager rests at its right end, 1.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(bar->isSwitching());
    // Two tabs of 300 stand before the 480 wide highlight, so its centre is 600 + 240 = 840. The
    // other centres are 150 and 450, and the columns stand on the borders at 300 and 600.
    EXPECT_FLOAT_EQ(X(bar->imgHighLight.get()), 840.0f);
    ExpectNear(Tabs(), {150.0f, 450.0f, 840.0f});
    ExpectNear(Columns(), {300.0f, 600.0f});
    EXPECT_EQ(TabState(0), "PageSelectNormal");
    EXPECT_EQ(TabState(2), "PageSelectOver");
    // The road's start button is on screen, under the pager.
    EXPECT_NE(Find(std::string(kMain) + "/Pages/Content/ChapterPage/BtnPlay"), nullptr);
}

TEST_F(MainPageCtrlTest, ATabPressSlidesTheHighlightWithAnEaseOutAndGlidesThePager)
{
    ASSERT_TRUE(Press(bar->gameObject(), "TabShop"));
    EXPECT_TRUE(bar->isSwitching());
    EXPECT_EQ(pager->currentPageIndex, 0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f) << "the pager glides";
    // The highlight travels from 840 to 240. Eased out, half the time gives 1 - 0.5 * 0.5 = 0.75
    // of those 600, so 840 - 450 = 390. The first tab moves evenly from 150 to 240 and is at 195.
    Frames(15);
    // Half of the 0.5 s move: three quarters of the way for the highlight, half for the tabs.
    EXPECT_NEAR(X(bar->imgHighLight.get()), 390.0f, 0.5f);
    EXPECT_NEAR(Tabs()[0], 195.0f, 0.5f);
    // Together with the 15 before, these make 31 frames, one more than the 30 that fill the 0.5 s.
    Frames(16);
    EXPECT_FALSE(bar->isSwitching());
    EXPECT_FLOAT_EQ(X(bar->imgHighLight.get()), 240.0f);
    // With the wide slot first, the centres are 240, 480 + 150 = 630 and 780 + 150 = 930.
    ExpectNear(Tabs(), {240.0f, 630.0f, 930.0f});
    ExpectNear(Columns(), {480.0f, 780.0f});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    Seconds(0.3);
    EXPECT_EQ(TabState(0), "PageSelectOver");
    EXPECT_EQ(TabState(2), "PageSelectNormal");

    // The page already shown: no move, no pager call.
    ASSERT_TRUE(Press(bar->gameObject(), "TabShop"));
    EXPECT_FALSE(bar->isSwitching());
    EXPECT_FALSE(pager->isSnapping());
}

TEST_F(MainPageCtrlTest, ASwipeOfThePagerMovesTheBarInAShorterTime)
{
    // A finger on an empty spot of the chapter page, left of the start button: 600 counted.
    Swipe({150, 700}, {900, 700});
    EXPECT_EQ(pager->currentPageIndex, 1);
    EXPECT_EQ(bar->pageIndex, 1);
    // 300 of the way to a target at 540: 300 * 0.5 / 840 * 2 = 0.357 s.
    Seconds(0.3);
    // The reads at 0.3 s and 0.4 s enclose the 0.357 s; a move of the full 0.5 s would still be
    // running at the second one.
    EXPECT_TRUE(bar->isSwitching());
    Seconds(0.1);
    EXPECT_FALSE(bar->isSwitching());
    EXPECT_FLOAT_EQ(X(bar->imgHighLight.get()), 540.0f);
    ExpectNear(Tabs(), {150.0f, 540.0f, 930.0f});
}

TEST_F(MainPageCtrlTest, OverTheShopListASidewaysSwipeTurnsThePageAndAnUpwardOneScrollsTheList)
{
    ASSERT_TRUE(Press(bar->gameObject(), "TabShop"));
    Seconds(1);
    auto* list = Find(std::string(kMain) + "/Pages/Content/ShopPage/Shop/ShopList")->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const float top = list->verticalNormalizedPosition();
    // The same list has to tell two directions apart. A move of 400 straight up lowers the list's
    // position, which is 1 at the top, and must leave the pager on page 0.
    Swipe({540, 1000}, {540, 1400});
    EXPECT_LT(list->verticalNormalizedPosition(), top) << "the list scrolls";
    EXPECT_EQ(pager->currentPageIndex, 0);
    Swipe({900, 1000}, {150, 1000});
    EXPECT_EQ(pager->currentPageIndex, 1) << "the pager turns";
    Seconds(1);
    EXPECT_EQ(bar->pageIndex, 1);
}

TEST_F(MainPageCtrlTest, OtherScreensSendTheBarToThePageHoldingTheirObject)
{
    bar->SwitchToPage(Page("HeroPage"));
    EXPECT_EQ(bar->pageIndex, 1);
    bar->SwitchToPage(Page("ChapterPage"));
    EXPECT_EQ(bar->pageIndex, 2);
    // Not a page of the pager: the first page.
    bar->SwitchToPage(Page("ChapterPage/BtnPlay"));
    EXPECT_EQ(bar->pageIndex, 0);
    EXPECT_EQ(pager->currentPageIndex, 0);
}

TEST_F(MainPageCtrlTest, TheShopTabsDotGoesOnceTheShopPageIsOnScreen)
{
    Engine::GameObject* dot = Find(std::string(kMain) + "/TabBar/TabShop/Dot");
    ASSERT_NE(dot, nullptr);
    // Without a dot to begin with, the two checks for its absence at the end would pass without
    // proving anything.
    ASSERT_TRUE(MgrRedDot::IsDot(MgrRedDot::Tp_Shop)) << "the demo shop has a chest to open";
    EXPECT_TRUE(dot->GetComponent<UIDot>()->IsDotVisible());
    ASSERT_TRUE(Press(bar->gameObject(), "TabShop"));
    Seconds(1.0);
    // Both the stored dot state and the widget are asked, since either one could be left behind by
    // the other.
    EXPECT_FALSE(MgrRedDot::IsDot(MgrRedDot::Tp_Shop));
    EXPECT_FALSE(dot->GetComponent<UIDot>()->IsDotVisible());
}

} // namespace
