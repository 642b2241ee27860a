// Touches reach the widget under the finger, as on a phone: the topmost raycast target across
// canvases, a press only for down and up on the same button, drags instead of presses.
#include "support/EngineTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class DownTaker : public Component, public IPointerDownHandler {
    QV_COMPONENT(DownTaker, Component, "Test.DownTaker")
public:
    std::vector<int>* calls = nullptr;
    int index = 0;
    void OnPointerDown(PointerEventData&) override { calls->push_back(index); }
};
QV_REGISTER_TYPE(DownTaker)

class TouchDispatchTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    void TearDown() override
    {
        Input::ReleaseAll();
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EngineTest::TearDown();
    }

    GameObject* MakeCanvas(const char* name, int sortingOrder)
    {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // A widget centred at a screen point, with an image that catches pointers.
    GameObject* MakeImage(GameObject* parent, const char* name, Vector2 screenCentre, Vector2 size)
    {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetParent(parent->transform(), false);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(screenCentre - Vector2(540.0f, 960.0f));
        go->AddComponent<Image>();
        return go;
    }
    Button* MakeButton(GameObject* parent, const char* name, Vector2 screenCentre, Vector2 size = {200, 100})
    {
        GameObject* go = MakeImage(parent, name, screenCentre, size);
        auto* button = go->AddComponent<Button>();
        button->onClick.AddListener([this, n = std::string(name)] { presses.push_back(n); });
        return button;
    }
    void Tap(Vector2 at, Vector2 upAt)
    {
        Input::TouchDown(0, at);
        if (upAt != at) {
            Input::TouchMove(0, upAt);
        }
        Input::TouchUp(0);
        Frames(4);
    }
    void Tap(Vector2 at) { Tap(at, at); }

    std::vector<std::string> presses;
};

TEST_F(TouchDispatchTest, AFingerPressesOnlyTheButtonItWentDownAndCameUpOn)
{
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Button* ok = MakeButton(canvas, "BtnOk", {540, 600});
    MakeButton(canvas, "BtnCancel", {540, 400});
    Frames(1);

    struct Case {
        const char* what;
        Vector2 down;
        Vector2 up;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"on the button", {540, 600}, {540, 600}, {"BtnOk"}},
        {"inside, near its corner", {445, 555}, {445, 555}, {"BtnOk"}},
        {"beside it", {700, 600}, {700, 600}, {}},
        {"a small slip stays a press", {540, 600}, {546, 604}, {"BtnOk"}},
        {"down on one, up on the other", {540, 600}, {540, 400}, {}},
    };
    for (const Case& c : cases) {
        presses.clear();
        Tap(c.down, c.up);
        EXPECT_EQ(presses, c.expected) << c.what;
    }

    // Interactable at the release is what counts.
    presses.clear();
    Input::TouchDown(0, {540, 600});
    Frames(1);
    ok->interactable = false;
    Input::TouchUp(0);
    Frames(2);
    EXPECT_TRUE(presses.empty());
}

TEST_F(TouchDispatchTest, TheTopmostTargetTakesTheTouchAcrossCanvasesAndGroups)
{
    GameObject* top = MakeCanvas("Popup", 10);
    GameObject* below = MakeCanvas("Canvas", 0);
    MakeButton(below, "Under", {540, 960});
    Frames(1);
    Tap({540, 960});
    EXPECT_EQ(presses, std::vector<std::string>{"Under"});

    // A background on a canvas sorted above blocks, even when created before.
    presses.clear();
    GameObject* blocker = MakeImage(top, "Background", {540, 960}, {1080, 1920});
    Frames(1);
    Tap({540, 960});
    EXPECT_TRUE(presses.empty());

    // Fully transparent still blocks; a group that lets pointers through does not.
    blocker->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Frames(1);
    Tap({540, 960});
    EXPECT_TRUE(presses.empty());
    blocker->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    Frames(1);
    Tap({540, 960});
    EXPECT_EQ(presses, std::vector<std::string>{"Under"});

    // In one canvas the later sibling is on top.
    presses.clear();
    Destroy(blocker);
    MakeButton(below, "Over", {540, 960}, {100, 100});
    Frames(1);
    Tap({540, 960});
    EXPECT_EQ(presses, std::vector<std::string>{"Over"});
    // The text of a button leads to the button.
    presses.clear();
    GameObject* label = MakeImage(GameObject::Find("Canvas/Over"), "Label", {540, 960}, {50, 50});
    ASSERT_NE(label, nullptr);
    Frames(1);
    Tap({540, 960});
    EXPECT_EQ(presses, std::vector<std::string>{"Over"});
}

// Root canvases stack by sorting order, equal orders in the order they are listed; a canvas
// with nothing under the finger lets the next one below take it.
TEST_F(TouchDispatchTest, TheCanvasSortedLastWithATargetUnderTheFingerIsOnTop)
{
    struct Case {
        std::vector<int> orders;
        std::vector<bool> hit; // whether the canvas has a target under the finger
        int top;               // index of the canvas whose target is found, -1 for none
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {true, true, true}, 2},
        {{5, 0, 0}, {true, true, true}, 0},
        {{-3, -5, -4}, {true, true, true}, 0},
        {{2, 7, 7}, {true, true, true}, 2},
        {{1, 3, 2}, {true, true, true}, 1},
        {{1, 3, 2}, {true, false, true}, 2},
        {{-1, -2, 0}, {false, true, false}, 1},
        {{0, 0, 0}, {false, false, false}, -1},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        std::vector<GameObject*> canvases;
        std::vector<GameObject*> targets;
        for (size_t i = 0; i < cases[c].orders.size(); ++i) {
            canvases.push_back(MakeCanvas(("Canvas" + std::to_string(i)).c_str(), cases[c].orders[i]));
            const Vector2 at = cases[c].hit[i] ? Vector2(540, 960) : Vector2(540, 200);
            targets.push_back(MakeImage(canvases.back(), "Target", at, {300, 300}));
        }
        Frames(1);
        GameObject* const expected = cases[c].top < 0 ? nullptr : targets[static_cast<size_t>(cases[c].top)];
        EXPECT_EQ(UiDriver::RaycastTop({540, 960}), expected) << "case " << c;
        for (GameObject* canvas : canvases) {
            Destroy(canvas);
        }
        Frames(1);
    }
}

// Every taker on the object gets the event in component order, however many there are.
TEST_F(TouchDispatchTest, EveryTakerOfAnObjectGetsTheEventInOrder)
{
    for (const int takers : {1, 8, 9, 20}) {
        GameObject* go = GameObject::Create("Takers");
        std::vector<int> calls;
        std::vector<int> expected;
        for (int i = 0; i < takers; ++i) {
            auto* taker = go->AddComponent<DownTaker>();
            taker->calls = &calls;
            taker->index = i;
            expected.push_back(i);
        }
        PointerEventData e;
        EXPECT_TRUE(PointerEvents::Down(go, e));
        EXPECT_EQ(calls, expected) << takers << " takers";
        Destroy(go);
        Frames(1);
    }
}

TEST_F(TouchDispatchTest, ADragPastTheThresholdScrollsAndPressesNothing)
{
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* view = MakeImage(canvas, "List", {540, 960}, {300, 500});
    GameObject* content = GameObject::Create("Content");
    auto* crt = content->AddComponent<RectTransform>();
    crt->SetParent(view->transform(), false);
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 1500});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = crt;
    scroll->horizontal = false;
    auto* row = MakeButton(content, "Row", {540, 960}, {300, 100});
    // Rows hang from the content's top; this one sits under the finger.
    auto* rowRect = dynamic_cast<RectTransform*>(row->transform());
    rowRect->SetAnchorMin({0.5f, 1});
    rowRect->SetAnchorMax({0.5f, 1});
    rowRect->SetAnchoredPosition({0, -250});
    Frames(1);
    ASSERT_EQ(UiDriver::RaycastTop({540, 960}), row->gameObject());

    Input::TouchDown(0, {540, 960});
    Input::TouchMove(0, {540, 1010});
    Input::TouchMove(0, {540, 1060});
    Input::TouchUp(0);
    Frames(5);
    EXPECT_TRUE(presses.empty());
    // The content follows the finger from where the drag began.
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 50.0f);
}

TEST_F(TouchDispatchTest, ButtonsShowTheirScreenRectangle)
{
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "BtnOk", {540, 600});
    Frames(1);
    EXPECT_NE(UiDriver::Dump().find("BtnOk [200x100 at 0,-360]  image none  button screen 440,550 200x100"), std::string::npos)
        << UiDriver::Dump();
}

} // namespace
