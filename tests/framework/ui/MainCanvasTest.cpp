/*
 * Checks what MainCanvas does for a loaded scene: fitting layouts to the safe area, translating
 * texts in a late pass, and converting an element's bounds to canvas space. Creating objects
 * through GameInstantiate marks the canvas dirty, and the next frame's pass gives active texts
 * below it their companion and clears the mark. From then on the companion's key decides what an
 * enabled text shows.
 */
#include "UiFrameTest.h"
#include "framework/ui/GameUIText.h"
#include "framework/ui/MainCanvas.h"

using Game::MainCanvas;

namespace {

class MainCanvasTest : public UiTests::UiFrameTest {};

TEST_F(MainCanvasTest, LayoutsFitTheSafeAreaOfAScreenWithANotch)
{
    // Expected anchors are fractions of the screen height: a safe area from 100 to 100 + 2140 =
    // 2240 gives 100 / 2340 and 2240 / 2340.
    struct Case {
        Engine::Rect safe;
        float panelMin, panelMax, topMin, bottomMax;
    };
    // A 1080 x 2340 screen: a notch of 100 px and a home bar of 100 px, then no home bar.
    const Case cases[] = {{{0, 100, 1080, 2140}, 100.0f / 2340, 2240.0f / 2340, 2240.0f / 2340, 100.0f / 2340},
        {{0, 0, 1080, 2240}, 0.0f, 2240.0f / 2340, 2240.0f / 2340, 0.0f}};
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(1080, 2340);
        Engine::Screen::SetSafeArea(c.safe);
        // Screen and safe area must be set before this, and the scene loaded after it; otherwise
        // the layout could still use the measure of the previous case.
        MainCanvas::ResetMeasure();
        Load("Notch");
        EXPECT_EQ(MainCanvas::GetUISaveArea(nullptr), c.safe);
        const auto anchors = [](const char* path) {
            const auto* rt = dynamic_cast<const Engine::RectTransform*>(At(path)->transform());
            return std::pair{rt->anchorMin(), rt->anchorMax()};
        };
        EXPECT_FLOAT_EQ(anchors("Canvas/Panel").first.y, c.panelMin);
        EXPECT_FLOAT_EQ(anchors("Canvas/Panel").second.y, c.panelMax);
        EXPECT_EQ(anchors("Canvas/Panel").second.x, 1.0f);
        // The bars fill what the panel leaves free: Top reaches from the safe area's upper edge to
        // 1, Bottom from 0 to its lower edge. Middle keeps its own anchors.
        EXPECT_FLOAT_EQ(anchors("Canvas/Top").first.y, c.topMin);
        EXPECT_EQ(anchors("Canvas/Top").second.y, 1.0f);
        EXPECT_EQ(anchors("Canvas/Bottom").first.y, 0.0f);
        EXPECT_FLOAT_EQ(anchors("Canvas/Bottom").second.y, c.bottomMax);
        EXPECT_EQ(anchors("Canvas/Middle").first.y, 0.4f);
        EXPECT_EQ(anchors("Canvas/Middle").second.y, 0.6f);
    }
}

TEST_F(MainCanvasTest, TheLatePassLocalizesActiveTextsUnderTheCanvasOnly)
{
    Load("Battle");
    Engine::Transform* canvas = At("Canvas")->transform();
    const Engine::GameObject* view = Template("Views/View");
    Engine::GameObject* inside = MainCanvas::GameInstantiate(view, canvas);
    Engine::GameObject* outside = MainCanvas::GameInstantiate(view);
    Engine::GameObject* hidden = MainCanvas::GameInstantiate(view, canvas);
    hidden->SetActive(false);
    // Whatever an element holds at the pass is its key, also a script's text.
    auto* scripted = inside->transform()->Find("TxtTitle")->GetComponent<Engine::Text>();
    scripted->text = "Apple";
    auto text = [](Engine::GameObject* o) { return o->transform()->Find("TxtTitle")->GetComponent<Engine::Text>()->text; };
    EXPECT_TRUE(MainCanvas::objectDirty());
    Frames(1);
    EXPECT_FALSE(MainCanvas::objectDirty());
    EXPECT_EQ(text(inside), "apple");
    EXPECT_EQ(text(outside), "Title");
    EXPECT_EQ(text(hidden), "Title");

    // Once active it gets its companion at the next pass.
    hidden->SetActive(true);
    // The pass above has cleared the mark, so another one is requested by hand for the object that
    // was inactive then.
    MainCanvas::OnObjectDirty();
    Frames(1);
    EXPECT_EQ(text(hidden), "Hello");

    // The key stays the one taken first: a later script text is overwritten on the next enable.
    scripted->text = "Pear";
    inside->SetActive(false);
    inside->SetActive(true);
    EXPECT_EQ(text(inside), "apple");
}

TEST_F(MainCanvasTest, BoundsInCanvasSpace)
{
    Load("Battle");
    Engine::GameObject* obj = Engine::GameObject::Create("Box");
    auto* rt = obj->AddComponent<Engine::RectTransform>();
    rt->SetParent(At("Canvas")->transform(), false);
    rt->SetSizeDelta({100.0f, 40.0f});
    rt->SetAnchoredPosition({200.0f, -300.0f});
    // The centre is (200, -300) and the rectangle starts at its lower left corner: 200 - 50 = 150
    // and -300 - 20 = -320.
    EXPECT_EQ(MainCanvas::ConvertToWorldRect(rt), (Engine::Rect{150.0f, -320.0f, 100.0f, 40.0f}));
}

} // namespace
