/*
 * Drives the chapter selection view and the star row through a running main scene and reads the
 * results back from the widgets. The first test opens the view with a button press on the chapter
 * page, then swipes, confirms and checks both the saved selection and the redrawn page. The second
 * drives the page's star row directly and times its reveal. Both write mission progress to the
 * MgrChapter singleton before EnterMainScene, so the scene is built from that progress.
 */
#include "account/MgrData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/MgrChapterStar.h"
#include "screens/campaign/chapter/ChapterComp.h"
#include "screens/campaign/chapter/ChapterPage.h"
#include "screens/campaign/chapter/ChapterSelect.h"
#include "screens/campaign/chapter/ChapterStar.h"
#include "support/MainPageTest.h"

using namespace Game;

namespace {

class ChapterSelectTest : public TestSupport::MainPageTest {
protected:
    // Needs the main scene to be entered, because it presses BtnSelect on the live ChapterPage.
    // The result is null when the view did not open, so assert it before use.
    ChapterSelect* Open()
    {
        Press(Engine::FindObjectOfType<ChapterPage>()->gameObject(), "BtnSelect");
        Engine::GameObject* view = Secondary(ChapterSelect::ViewName);
        return view != nullptr ? view->GetComponent<ChapterSelect>() : nullptr;
    }
    // One flag per star in row order. It reads whether the lit image is active, which is separate
    // from isShown: an unlit star can still be shown.
    static std::vector<bool> Lit(const ChapterStar& row)
    {
        std::vector<bool> lit;
        for (const auto& node : row.starNodes) {
            lit.push_back(node->nodeStar->gameObject()->activeSelf());
        }
        return lit;
    }
};

TEST_F(ChapterSelectTest, ThePagesListEveryChapterAndOnlyAnOpenedOneCanBeConfirmed)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 1);
    EnterMainScene();
    ChapterSelect* select = Open();
    ASSERT_NE(select, nullptr);
    std::vector<ChapterComp*> pages;
    select->gameObject()->GetComponentsInChildren(pages);
    ASSERT_EQ(pages.size(), 2u);
    const float width = dynamic_cast<Engine::RectTransform*>(select->pageView->transform())->rect().width;
    // Pages are centred half a viewport in and then one pageWidth apart, so with two pages the
    // content is one viewport plus one pageWidth wide.
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(pages[1]->transform())->anchoredPosition().x,
        width * 0.5f + select->pageWidth);
    EXPECT_FLOAT_EQ(select->pageView->GetComponent<Engine::ScrollRect>()->content->sizeDelta().x, width + select->pageWidth);
    EXPECT_EQ(select->chapterId(), 1);
    EXPECT_TRUE(select->btSelect->gameObject()->activeSelf());

    // Chapter 2 is not open: its page is locked and confirming it does nothing.
    EXPECT_FALSE(pages[0]->imgLock->gameObject()->activeSelf());
    EXPECT_TRUE(pages[1]->imgLock->gameObject()->activeSelf());
    select->ToChapter(2);
    EXPECT_FALSE(select->btSelect->gameObject()->activeSelf());
    EXPECT_TRUE(select->txtUnlock->gameObject()->activeSelf());
    // The page index counts from 0, so chapter 2 is index 1.
    EXPECT_EQ(select->pageView->currentPageIndex, 1);
    select->DoConfirm();
    EXPECT_EQ(root->dataRoot->selectChapterId, 1);
    EXPECT_NE(Secondary(ChapterSelect::ViewName), nullptr);

    // Once open, the confirmation selects it and the page redraws after the write.
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    // Puts the selection back to 1, so the 2 expected below must come from DoConfirm.
    root->dataRoot->selectChapterId = 1;
    select->DoConfirm();
    EXPECT_EQ(root->dataRoot->selectChapterId, 2);
    EXPECT_EQ(Secondary(ChapterSelect::ViewName), nullptr);
    Frames(2);
    EXPECT_EQ(TextAt(Engine::FindObjectOfType<ChapterPage>()->gameObject(), "TxtName"), "Chapter 2");
}

TEST_F(ChapterSelectTest, StarRowsShowSavedStarsAtOnceAndACountStaggeredInUnscaledTime)
{
    MgrChapter::getInstance()->SetChapterMissionComplete(1, 3);
    EnterMainScene();
    ChapterStar* row = Engine::FindObjectOfType<ChapterPage>()->chapterStar.get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(row->starNodes[2]->isShown());

    // With scaled time stopped, the reveals below can advance on unscaled time alone.
    Engine::Time::SetTimeScale(0.0f);
    row->DoStarShow(2);
    EXPECT_EQ(Lit(*row), (std::vector<bool>{true, true, false}));
    Frames(1);
    EXPECT_TRUE(row->starNodes[0]->isShown());
    EXPECT_FALSE(row->starNodes[1]->isShown());
    // Two stars are lit at once, but the nodes appear in turn: the first within a frame, the
    // second by 0.55 s, the third by 1.05 s. The third is revealed too, although it stays unlit.
    Seconds(0.55);
    EXPECT_TRUE(row->starNodes[1]->isShown());
    EXPECT_FALSE(row->starNodes[2]->isShown());
    Seconds(0.5);
    EXPECT_TRUE(row->starNodes[2]->isShown());
    Engine::Time::SetTimeScale(1.0f);
    // A bare count has no chapter to explain.
    row->ShowHint();
    EXPECT_EQ(ViewStack::getInstance()->currentHint(), nullptr);
    row->DoChapterStarShow(1);
    row->ShowHint();
    EXPECT_NE(ViewStack::getInstance()->currentHint(), nullptr);
}

} // namespace
