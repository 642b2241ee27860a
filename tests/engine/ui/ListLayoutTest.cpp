/*
 * Checks where a scroll list's content ends up, both when its rectangle is read from JSON fields
 * and when it is dragged. The fixture builds a canvas, a view and a content rectangle, and the
 * first two tests differ only in the fields and the axis they pass in. The last test nests a
 * vertical list in a horizontal pager to see which of them takes a drag. No test runs a frame, so
 * positions are read straight after the fields are applied or the drag call returns.
 */
#include "support/EngineTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;

namespace {

class ListLayoutTest : public TestSupport::EngineTest {
protected:
    RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size)
    {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        // Passing false keeps the local values instead of the world place, so the new rectangle
        // lies relative to its parent wherever that parent is.
        rt->SetParent(parent, false);
        rt->SetSizeDelta(size);
        return rt;
    }
    // A 960x1400 list on a canvas, with its content read from the fields a template gives.
    ScrollRect* List(const Json& contentFields, bool vertical)
    {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* view = MakeRect("List", canvas->transform(), {960, 1400});
        RectTransform* content = MakeRect("Content", view, {0, 0});
        // Read only once the content hangs under a view that has its size: the plain position case
        // turns a position into an anchored one using the view's height of 1400.
        content->ReadFields(contentFields);
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        // Exactly one axis is open, so a drag can move the content only along the axis the case
        // checks.
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        return scroll;
    }
    // The content's top and left edges against the view's, in the view's space.
    static Vector2 EdgeOffset(const ScrollRect* scroll)
    {
        const RectTransform* view = scroll->viewRect();
        Vector3 c[4];
        scroll->content->GetWorldCorners(c);
        // Corner 1 is the top left one. Taking it into the view's space makes the result
        // independent of where the canvas puts the view.
        const Vector3 topLeft = view->InverseTransformPoint(c[1]);
        const Rect v = view->rect();
        // Zero means the edges meet, a negative y means the content starts below the view's top,
        // and a positive x means it starts right of the left edge. Content 900 wide, centred in
        // the 960 view and pushed down by 700, gives (30, -700).
        return Vector2(topLeft.x - v.x, topLeft.y - (v.y + v.height));
    }
};

TEST_F(ListLayoutTest, ATemplatesRectangleWithoutAPositionSitsOnItsAnchors)
{
    struct Case {
        const char* what;
        const char* fields;
        Vector2 anchored;
    };
    // The first two cases leave out both kinds of position and must give zero, not an offset
    // derived from a default position. The third shows that an anchored position in the fields is
    // kept as given.
    const Case cases[] = {
        {"top content", R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [900, 1100]})",
            {0, 0}},
        {"left content", R"({"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [0, 220]})",
            {0, 0}},
        {"anchored position given", R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [900, 1100], "anchoredPosition": [0, -40]})", {0, -40}},
        // A plain position still stands: the list's centre, 700 below a top anchor.
        {"plain position", R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [900, 1100], "position": [0, 0, 0]})", {0, -700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollRect* scroll = List(Json::parse(c.fields), true);
        EXPECT_EQ(scroll->content->anchoredPosition(), c.anchored);
    }
}

TEST_F(ListLayoutTest, ContentShorterThanItsViewIsBroughtToItsStartByADrag)
{
    // Pushed half a list down (or right), then dragged: it comes to the top (or the left edge)
    // and stays there whichever way the finger goes.
    struct Case {
        const char* what;
        bool vertical;
        const char* fields;
        Vector2 from, to;
    };
    // Each content is smaller than its view along the open axis, 1100 in 1400 or 640 in 960, so
    // there is nothing to scroll. In the first case the finger goes up by 200, which would leave
    // the content at -500 if it merely followed; it has to end at 0.
    const Case cases[] = {
        {"vertical", true, R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [900, 1100],
            "anchoredPosition": [0, -700]})", {500, 500}, {500, 700}},
        {"vertical, dragged down", true, R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [900, 1100], "anchoredPosition": [0, -700]})", {500, 700}, {500, 500}},
        {"horizontal", false, R"({"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [640, 220],
            "anchoredPosition": [480, 0]})", {500, 500}, {300, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollRect* scroll = List(Json::parse(c.fields), c.vertical);
        PointerEvents::DragBy(scroll->gameObject(), c.from, c.to, 4);
        const Vector2 off = EdgeOffset(scroll);
        // Only the scrolled axis is compared. Across it the content is centred and keeps a gap,
        // such as 30 at each side for 900 in 960.
        EXPECT_NEAR(c.vertical ? off.y : off.x, 0.0f, 1e-3f);
    }
}

TEST_F(ListLayoutTest, AListHandsADragAcrossItsAxisToTheDragTakerAbove)
{
    // A horizontal pager of two 1080 pages around a vertical list of 3000.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* pagerRect = MakeRect("Pager", canvas->transform(), {1080, 1920});
    RectTransform* pages = MakeRect("Pages", pagerRect, {2160, 1920});
    // Anchors and pivot on the left edge make an anchored x of 0 show the first page, and -1080
    // the second, so a drag to the left reads directly as a negative x.
    pages->SetAnchorMin({0, 0.5f});
    pages->SetAnchorMax({0, 0.5f});
    pages->SetPivot({0, 0.5f});
    pages->SetAnchoredPosition({0, 0});
    auto* pager = pagerRect->gameObject()->AddComponent<ScrollRect>();
    pager->content = pages;
    pager->vertical = false;
    RectTransform* listRect = MakeRect("List", pages, {1000, 1500});
    RectTransform* rows = MakeRect("Rows", listRect, {1000, 3000});
    rows->SetAnchorMin({0.5f, 1});
    rows->SetAnchorMax({0.5f, 1});
    // With the pivot on the top edge, y is 0 at the first row and grows as the rows move up. 3000
    // of rows in a view of 1500 leave 1500 to scroll, so the drag of 400 below stays clear of the
    // end.
    rows->SetPivot({0.5f, 1});
    auto* list = listRect->gameObject()->AddComponent<ScrollRect>();
    list->content = rows;
    list->horizontal = false;

    // The drag starts on the list, not on the pager, and goes 600 left and 20 up. The whole drag
    // belongs to the pager: the 20 must not reach the rows, and the pager must also get the end of
    // the drag.
    PointerEvents::DragBy(listRect->gameObject(), {900, 900}, {300, 920}, 4);
    EXPECT_FLOAT_EQ(pages->anchoredPosition().x, -600.0f) << "the pager moves";
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 0.0f) << "the list keeps its place";
    EXPECT_FALSE(pager->dragging());

    // The other way round, 20 right and 400 up. Had the pager taken its share as well, it would
    // stand at -580.
    PointerEvents::DragBy(listRect->gameObject(), {500, 500}, {520, 900}, 4);
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 400.0f) << "the list scrolls";
    EXPECT_FLOAT_EQ(pages->anchoredPosition().x, -600.0f) << "the pager stays";
}

} // namespace
