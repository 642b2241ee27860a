// The lists of the main page's popups as a finger finds them: rows from the list's top, cells from
// its left edge, every one of them on the list, also after a drag.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "support/MainPageTest.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Game;

namespace {

// Path of the page that holds the entry buttons. Each case presses its entry under this object, so
// every name in the entry column of the table has to be found there.
constexpr const char* kChapter = "Canvas/ViewRoot/MainRoot/MainView/Pages/Content/ChapterPage";

class ListLayoutScreensTest : public TestSupport::MainPageTest {
protected:
    // Every check below compares rectangles from here, so they share one screen space. Its y grows
    // upward: a top edge is y + height, and a row further down has a smaller y.
    static Engine::Rect ScreenOf(const Engine::Transform* t)
    {
        return Engine::UiDriver::ScreenRect(dynamic_cast<const Engine::RectTransform*>(t));
    }
};

TEST_F(ListLayoutScreensTest, RowsStartAtTheTopOfTheirListAndCellsAtItsLeftEdge)
{
    struct Case {
        const char* entry;
        const char* list;
        bool vertical;
    };
    const Case cases[] = {
        {"DailyGiftEnter", "Canvas/ViewRoot/PopupRoot/DailyGiftView/ShowList", true},
        {"SignEnter", "Canvas/ViewRoot/PopupRoot/DailySignView/Dialog/ShowList", true},
        {"TimeLimitGiftEnter", "Canvas/ViewRoot/PopupRoot/TimeLimitGiftView/Dialog/ShowList", true},
        {"BattlePassEnter", "Canvas/ViewRoot/PopupRoot/BattlePassView/RewardList", true},
        {"PatrolEnter", "Canvas/ViewRoot/PopupRoot/PatrolView/HeroList", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Each case enters the main scene anew, since nothing in the loop closes the popup that
        // the case before it opened.
        EnterMainScene();
        Seconds(1);
        ASSERT_TRUE(Press(Find(kChapter), c.entry)) << c.entry;
        Seconds(12);
        Engine::GameObject* listObj = Find(c.list);
        ASSERT_NE(listObj, nullptr) << Engine::UiDriver::Dump();
        const auto* list = listObj->GetComponent<Engine::ScrollRect>();
        ASSERT_NE(list, nullptr);
        // Read once, because a drag moves the content and not the view. The content's rectangle is
        // read again in each pass.
        const Engine::Rect view = ScreenOf(list->viewRect());
        // The untouched pass has to come first; the second pass drags the same open list and
        // repeats the same checks.
        for (const bool dragged : {false, true}) {
            SCOPED_TRACE(dragged ? "after a drag" : "as opened");
            if (dragged) {
                const Engine::Vector2 mid(view.x + view.width * 0.5f, view.y + view.height * 0.5f);
                // The drag pulls the content away from the edge it already rests on, 300 down or
                // 300 to the right, so the list has nothing to reveal and must be found back at
                // its top or left edge.
                Swipe(mid, mid + (c.vertical ? Engine::Vector2(0, -300) : Engine::Vector2(300, 0)));
            }
            const Engine::Rect content = ScreenOf(list->content.get());
            const bool fits = c.vertical ? content.height <= view.height : content.width <= view.width;
            if (c.vertical) {
                EXPECT_NEAR(content.y + content.height, view.y + view.height, 0.5f) << "the list shows its top";
            } else {
                EXPECT_NEAR(content.x, view.x, 0.5f) << "the list shows its left edge";
            }
            // Rows in the order they stack (a list may place a later child between two rows).
            std::vector<std::pair<std::string, Engine::Rect>> rows;
            for (const auto& child : list->content->gameObject()->children()) {
                // Inactive children are left out, as they would leave holes in the chain of edges
                // checked below.
                if (child->activeSelf()) {
                    rows.emplace_back(child->name(), ScreenOf(child->transform()));
                }
            }
            std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
                return c.vertical ? a.second.y > b.second.y : a.second.x < b.second.x;
            });
            // The edge carries the end of one row to the start of the next. With content from y
            // 100 and 400 high it starts at 500; a row 120 high must then sit at y 380, and 380 is
            // where the next row has to begin.
            float edge = c.vertical ? content.y + content.height : content.x;
            for (const auto& [name, r] : rows) {
                SCOPED_TRACE(name);
                // Each row (cell) starts where the one before it ends, and lies on the list.
                if (c.vertical) {
                    EXPECT_NEAR(r.y + r.height, edge, 0.5f);
                    edge = r.y;
                    EXPECT_GE(r.y, content.y - 0.5f);
                    // Across the scroll direction a row must lie within the view, while along it
                    // only the content bounds count, since a long list has rows scrolled out of
                    // sight.
                    EXPECT_TRUE(r.x >= view.x - 0.5f && r.x + r.width <= view.x + view.width + 0.5f);
                } else {
                    EXPECT_NEAR(r.x, edge, 0.5f);
                    edge = r.x + r.width;
                    EXPECT_LE(r.x + r.width, content.x + content.width + 0.5f);
                    EXPECT_TRUE(r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f);
                }
                if (fits) {
                    EXPECT_TRUE(r.x >= view.x - 0.5f && r.x + r.width <= view.x + view.width + 0.5f &&
                        r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f)
                        << "a list shorter than its view shows every row";
                }
            }
            // With no active child the loop above checks nothing, so an empty list would otherwise
            // pass.
            EXPECT_FALSE(rows.empty());
        }
    }
}

} // namespace
