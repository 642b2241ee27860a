/*
 * Opens and closes secondary views, popups and hints on the view stack and checks the outcome
 * twice: in the stack's own lists and in the scene objects found by path. Every ViewStackTest
 * starts from a newly loaded "Stack" scene, and one template serves as secondary view and popup
 * alike, so only the name given at opening tells instances apart. Calls take effect at once on the
 * lists and on visibility; a frame is run only where a test waits for objects to go or for the
 * dirty flag to clear.
 */
#include "UiFrameTest.h"
#include "engine/anim/Animator.h"
#include "framework/ui/HintView.h"
#include "framework/ui/MainCanvas.h"

using Game::ViewStack;

namespace UiTests {

// Receiver for quick links. It has two routines with separate counters so that a test can vary the
// receiver and the routine independently and see which one ran.
class LinkTarget : public Engine::Component {
    QV_COMPONENT(LinkTarget, Engine::Component, "Test.LinkTarget")

public:
    void OpenDiamonds() { ++diamonds; }
    void OpenCoins() { ++coins; }
    int diamonds = 0;
    int coins = 0;
};
QV_REGISTER_TYPE(LinkTarget)

} // namespace UiTests

namespace {

using UiTests::LinkTarget;

const std::string kSecondary = "Canvas/ViewRoot/SecondaryRoot/";
const std::string kMain = "Canvas/ViewRoot/MainRoot";
const std::string kBar = "Canvas/ViewRoot/CurrencyBar";

class ViewStackTest : public UiTests::UiFrameTest {
protected:
    void SetUp() override
    {
        UiFrameTest::SetUp();
        Load("Stack");
        view = Template("Views/View");
    }
    void Push(const std::string& name) { stack().PushSecondaryView(name, view, nullptr); }
    // Lists the open secondary views from the bottom to the top, with " hidden" after the inactive
    // ones, so one comparison checks both order and visibility.
    std::vector<std::string> OpenNames()
    {
        std::vector<std::string> names;
        for (const ViewStack::SecondaryViewInfo& info : stack().secondaryViewList()) {
            names.push_back(info.viewName + (info.viewObj->activeSelf() ? "" : " hidden"));
        }
        return names;
    }
    // The template that views are made from, not an open view.
    Engine::GameObject* view = nullptr;
};

TEST_F(ViewStackTest, SecondaryViewsHideWhatIsBelowAndShowItAgainWhenPopped)
{
    Push("A");
    Push("B");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A hidden", "B"}));
    EXPECT_FALSE(Active(kMain));
    stack().PopSecondaryView("B");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
    // A still covers the main view; only the last pop brings it back.
    EXPECT_FALSE(Active(kMain));
    stack().PopSecondaryView("A");
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_TRUE(Active(kMain));

    // Two instances of one name close together.
    Push("A");
    Push("A");
    stack().PopSecondaryView("A");
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_TRUE(Active(kMain));
    // The list is empty at once, but the objects are looked up only after a frame has run.
    Frames(1);
    EXPECT_EQ(At(kSecondary + "A"), nullptr);

    // A name that is not open closes nothing but shows the top view again.
    Push("A");
    Push("B");
    // B is hidden by hand, so only the pop of the unknown name can have made it active again.
    At(kSecondary + "B")->SetActive(false);
    stack().PopSecondaryView("C");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A hidden", "B"}));
    // No name closes all the open views, not just the top one.
    stack().PopSecondaryView(std::nullopt);
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_TRUE(Active(kMain));
}

TEST_F(ViewStackTest, WhatTheStackShowsAgainIsLocalizedAgain)
{
    using Game::MainCanvas;
    // Runs a frame and tells whether the dirty flag has been cleared. Each step has to start from
    // a cleared flag, or a flag left by the step before would satisfy the next check.
    const auto settled = [this] {
        Frames(1);
        return !MainCanvas::objectDirty();
    };
    Push("A");
    Push("B");
    ASSERT_TRUE(settled());
    stack().PopSecondaryView("B");
    EXPECT_TRUE(MainCanvas::objectDirty()) << "the view below";
    ASSERT_TRUE(settled());
    stack().PopSecondaryView("A");
    EXPECT_TRUE(MainCanvas::objectDirty()) << "the main view";
    stack().CreatePopupView("Full", view, true);
    ASSERT_TRUE(settled());
    stack().DestroyPopupView("Full");
    EXPECT_TRUE(MainCanvas::objectDirty()) << "the currency bar";
}

TEST_F(ViewStackTest, TheCurrencyBarHidesWhileAWholeScreenPopupIsOpen)
{
    stack().CreatePopupView("Small", view, false);
    EXPECT_TRUE(Active(kBar));
    stack().CreatePopupView("Full1", view, true);
    stack().CreatePopupView("Full2", view, true);
    EXPECT_FALSE(Active(kBar));
    // Whole-screen popups are counted: with two open, closing one leaves a count of 1 and the bar
    // stays hidden until it reaches 0.
    stack().DestroyPopupView("Full1");
    EXPECT_FALSE(Active(kBar));
    stack().DestroyPopupView("Full2");
    EXPECT_TRUE(Active(kBar));
    EXPECT_EQ(stack().popupViewList().size(), 1u);
    stack().CreatePopupView("Full1", view, true);
    // No name closes all popups, "Small" included, and has to bring the whole-screen count back to
    // 0 as well.
    stack().DestroyPopupView(std::nullopt);
    EXPECT_TRUE(Active(kBar));
    EXPECT_TRUE(stack().popupViewList().empty());
    EXPECT_EQ(stack().popupViewWholeScreen(), 0);
}

TEST_F(ViewStackTest, LayersOfNodesAndWhichLayersAreUncovered)
{
    // One digit per layer, layer 1 first, '1' where nothing covers it. With a secondary view and a
    // popup open the result is "0011": layers 1 and 2 are covered, 3 and 4 are not.
    const auto visible = [this] {
        std::string out;
        for (int layer = 1; layer <= 4; ++layer) {
            out += stack().IsViewLayerVisible(layer) ? '1' : '0';
        }
        return out;
    };
    EXPECT_EQ(visible(), "1111");
    Push("A");
    EXPECT_EQ(visible(), "0111");
    Engine::GameObject* popup = stack().CreatePopupView("P", view, false);
    EXPECT_EQ(visible(), "0011");
    Engine::GameObject* hint = stack().CreateHintView(
        [](Engine::GameObject*) { return Engine::GameObject::Create("Content"); }, Engine::Rect{0, 0, 10, 10});
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(visible(), "0001");
    // A node inside a popup reports the popup's layer, so the lookup has to go up through the
    // parents.
    EXPECT_EQ(stack().GetNodeViewLayer(popup->transform()->GetChild(0)), 3);
    EXPECT_EQ(stack().GetNodeViewLayer(hint->transform()), 4);
    stack().DestroyHintView();
    stack().DestroyPopupView("P");
    stack().PopSecondaryView("A");
    EXPECT_EQ(visible(), "1111");

    EXPECT_EQ(stack().GetNodeViewLayer(At(kMain + "/TxtMain")->transform()), 1);
    // The canvas lies above the layer roots and so belongs to none of them, which gives 0.
    EXPECT_EQ(stack().GetNodeViewLayer(At("Canvas")->transform()), 0);
}

TEST_F(ViewStackTest, SecondaryViewsComeBackAfterTheMainSceneIsLoadedAgain)
{
    // The init action captures a value, never an object of the scene that goes away.
    std::vector<int> inits;
    const auto initFor = [&inits](int heroId) {
        // Records the id and writes it into the title, so the test can check both the order of the
        // calls and the view they were applied to.
        return [&inits, heroId](Engine::GameObject* obj) {
            inits.push_back(heroId);
            obj->transform()->Find("TxtTitle")->GetComponent<Engine::Text>()->text = "hero " + std::to_string(heroId);
        };
    };
    stack().PushSecondaryView("HeroMain", view, initFor(3));
    stack().PushSecondaryView("HeroTmplView", view, initFor(5));
    // The snapshot has to be taken while the views are still open. It is kept in a static list,
    // which outlasts the change of scene.
    stack().DoViewSnapPause();
    Load("Empty");
    Load("Stack");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"HeroMain hidden", "HeroTmplView"}));
    // The first 3, 5 come from the pushes, the second from restoring, which runs the init actions
    // again in the same order.
    EXPECT_EQ(inits, (std::vector<int>{3, 5, 3, 5}));
    EXPECT_EQ(At(kSecondary + "HeroTmplView/TxtTitle")->GetComponent<Engine::Text>()->text, "hero 5");
    EXPECT_FALSE(Active(kMain));
    EXPECT_TRUE(ViewStack::snapSecondaryViewList().empty());
    // Restored views open in the end pose of their animation.
    const auto* animator = At(kSecondary + "HeroTmplView")->GetComponent<Engine::Animator>();
    // A normalized time of 1 is the end of the clip.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

    // Consumed: a further load restores nothing.
    Load("Stack");
    EXPECT_TRUE(OpenNames().empty());
}

TEST_F(ViewStackTest, AQuickLinkIsRemovedOnlyByTheActionThatSetIt)
{
    using Action = ViewStack::QuickLinkAction;
    auto* first = Engine::GameObject::Create("First")->AddComponent<LinkTarget>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<LinkTarget>();
    constexpr auto kDiamond = ViewStack::QuickLinkType::Tp_ShopDiamond;
    stack().RegisterQuickLink(kDiamond, Action::Bind<&LinkTarget::OpenDiamonds>(first));
    // A type holds one link: the second registration replaces the first, so only the second
    // counter rises below.
    stack().RegisterQuickLink(kDiamond, Action::Bind<&LinkTarget::OpenDiamonds>(second));
    // Neither another receiver nor another routine of the same receiver removes it.
    stack().UnRegisterQuickLink(kDiamond, Action::Bind<&LinkTarget::OpenDiamonds>(first));
    stack().UnRegisterQuickLink(kDiamond, Action::Bind<&LinkTarget::OpenCoins>(second));
    stack().DoQuickLink(kDiamond);
    EXPECT_EQ(first->diamonds, 0);
    EXPECT_EQ(second->diamonds, 1);
    stack().UnRegisterQuickLink(kDiamond, Action::Bind<&LinkTarget::OpenDiamonds>(second));
    // With no link set for a type the call does nothing; the coin link was not registered in this
    // test.
    stack().DoQuickLink(kDiamond);
    stack().DoQuickLink(ViewStack::QuickLinkType::Tp_ShopCoin);
    EXPECT_EQ(second->diamonds, 1);
}

} // namespace
