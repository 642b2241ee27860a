/*
 * Drags pagers with made-up pointer events and checks which page they settle on. A release reports
 * the new page at once, while the scroll position moves there over the following frames, so the
 * tests read the page change first and the position after 0.3 seconds. The fixture puts a
 * three-page pager under a canvas and collects the reported pages in order; the last test does the
 * same on the demo's chapter list, where pages also change size.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "framework/widget/InnerScrollRect.h"
#include "framework/widget/PageView.h"
#include "framework/widget/ScalePage.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class PageViewTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        pager = Instantiate(Resources::LoadTemplate("Fx/Pager"), canvas->transform());
        pages = pager->GetComponent<PageView>();
        scroll = pager->GetComponent<ScrollRect>();
        // Keeps one entry per report, so a page reported twice would show as a duplicate.
        pages->OnPageChanged.Add([this](int page) { changes.push_back(page); });
    }
    GameObject* pager = nullptr;
    PageView* pages = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, ReleaseSnapsToTheNearestPage)
{
    // Positions are spread evenly from 0 to 1, so three pages lie 0.5 apart.
    EXPECT_THAT(pages->pagePositions(), ::testing::ElementsAre(0.0f, 0.5f, 1.0f));

    // 170 px of the 600 the content can travel: nearer the middle page than the first.
    PointerEvents::DragBy(pager, {500, 0}, {330, 0}, 4);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(pages->isSnapping());
    Seconds(0.3); // a quarter second at the default speed
    EXPECT_FALSE(pages->isSnapping());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);

    // Sensitivity 1 doubles the drag's own travel: 100 px reads as 200, past halfway to page 2.
    pages->sensitivity = 1.0f;
    // From 0.5, 200 / 600 leads to about 0.83, past the halfway mark of 0.75. Undoubled, the drag
    // would end at about 0.67 and fall back to page 1.
    PointerEvents::DragBy(pager, {500, 0}, {400, 0}, 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(PageViewTest, PagingByIndexChecksTheRangeAndReportsChangesOnce)
{
    // Valid indices are 0 to 2. An index outside them logs a warning and reports no change.
    pages->PageTo(3, false);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "页码不存在"));
    EXPECT_TRUE(changes.empty());
    pages->PageTo(2, true);
    // Read without running a frame: passing true jumps straight to the page.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    pages->PageTo(2, false);
    EXPECT_EQ(changes, std::vector<int>{2});

    // One page: still a start and an end.
    GameObject* content = scroll->content->gameObject();
    GameObject* second = content->transform()->GetChild(1)->gameObject();
    GameObject* third = content->transform()->GetChild(2)->gameObject();
    Destroy(second);
    Destroy(third);
    // The destroyed pages have to be gone before the positions are worked out again.
    Frames(1);
    pages->RecaculatePage(0.0f);
    EXPECT_THAT(pages->pagePositions(), ::testing::ElementsAre(0.0f, 1.0f));
}

TEST_F(PageViewTest, InnerListKeepsItsOwnDirectionAndHandsTheRestToThePages)
{
    GameObject* list = pager->transform()->Find("Content/Page1/List")->gameObject();
    auto* inner = list->GetComponent<Game::InnerScrollRect>();
    pages->PageTo(1, true);
    Seconds(0.3);

    PointerEvents::DragBy(list, {0, 0}, {0, 300}, 3); // vertical: the list scrolls
    EXPECT_FLOAT_EQ(inner->content->anchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);

    PointerEvents::DragBy(list, {300, 0}, {100, 200}, 2); // a tie goes to the pages
    // The list keeps its 300 although the drag also went 200 px upwards; the pages took all of it.
    EXPECT_FLOAT_EQ(inner->content->anchoredPosition().y, 300.0f);
    EXPECT_EQ(pages->currentPageIndex, 2);
}

class DemoPagesTest : public TestSupport::EngineTest {};

TEST_F(DemoPagesTest, ChapterSelectionSnapsAndScalesItsPages)
{
    UseAssets(TestSupport::DemoAssetsPath());
    GameObject* view = Instantiate(Resources::LoadTemplate("MainScene/MainView"));
    GameObject* list = view->transform()->Find("Pages/Content/ChapterPage/ChapterList")->gameObject();
    auto* pages = list->GetComponent<PageView>();
    const auto* second = list->transform()->Find("Content/Chapter2")->GetComponent<ScalePage>();
    Frames(1);
    // A page that is not the current one is shown at 0.8 of its size and grows to 1 when it
    // becomes current.
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 0.8f);

    PointerEvents::DragBy(list, {800, 0}, {450, 0}, 5);
    Seconds(0.3);
    EXPECT_EQ(pages->currentPageIndex, 1);
    EXPECT_FLOAT_EQ(list->GetComponent<ScrollRect>()->horizontalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.0f);
}

} // namespace
