/*
 * Drives the guide controller through real frames against a small guide table and checks which
 * guide is active, which target the hand points at, how the mask panels are sized and when a
 * target counts as active. MakeViewStack has to come before Target, which hangs its objects under
 * mainRoot, and Frames or Seconds then let the controller react. A test moves the guides on by
 * changing hero, account or technology data and marking it dirty. Outcomes are read from
 * GuideCtrl, GuideView, GuideMask and MgrGuide.
 */
#include "guide/GuideCtrl.h"
#include "guide/GuideMask.h"
#include "guide/GuideTarget.h"
#include "guide/GuideView.h"
#include "guide/IGuideTargetCondition.h"

#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrTechnology.h"
#include "support/ContentTest.h"

#include <filesystem>
#include <fstream>

using namespace Game;

namespace {

// Opening this function meets the type 4 conditions of the table below: it closes guide 2 and lets
// guide 5 show.
constexpr int kEnhanceFuncId = 50;

// Sequence 1: guide 1 (key 1) closes once a hero wears a piece, then guide 2 (key 2) once
// enhancement opens. Sequence 5: guide 5 (key 5) shows once enhancement is open and closes when
// a technology is researched; guide 6 without conditions follows it.
constexpr const char* kGuides = R"({"guides": [
  {"id": 1, "name": "G1", "prevId": 0, "targetKeys": [1], "closeConditions": [{"type": 1, "paramA": 0}]},
  {"id": 2, "name": "G2", "prevId": 1, "targetKeys": [2], "closeConditions": [{"type": 4}]},
  {"id": 5, "name": "G5", "prevId": 0, "targetKeys": [5], "showConditions": [{"type": 4}], "closeConditions": [{"type": 3}]},
  {"id": 6, "name": "G6", "prevId": 5, "targetKeys": [5]}
]})";

class GuideCtrlTest : public TestSupport::ContentTest {
protected:
    GuideCtrlTest() : ContentTest("account") {}

    // The guide table is written before a test touches a guide manager, so a test may still
    // replace it, as the one about the best target does.
    void SetUp() override
    {
        ContentTest::SetUp();
        WriteTable("Config/Guide", kGuides);
        std::filesystem::create_directories(contentDir() / "MainScene");
        // The parent folder is made first because copy creates only the last folder of its
        // destination. Without the recursive option it takes the files directly inside Guide and
        // leaves subfolders out.
        std::filesystem::copy(TestSupport::DemoAssetsPath() / "MainScene/Guide", contentDir() / "MainScene/Guide");
    }

    // The main and popup layers are siblings of equal size under one root, so a popup can cover
    // the whole main view. Both layers are assigned before the first frame runs.
    void MakeViewStack()
    {
        Engine::GameObject* rootObj = Engine::GameObject::Create("ViewRoot");
        viewRoot = rootObj->AddComponent<Engine::RectTransform>();
        viewRoot->SetSizeDelta({1080.0f, 1920.0f});
        mainRoot = Rect("MainRoot", viewRoot, {1080.0f, 1920.0f});
        popupRoot = Rect("PopupRoot", viewRoot, {1080.0f, 1920.0f});
        auto* stack = rootObj->AddComponent<ViewStack>();
        stack->mainView = mainRoot;
        stack->popupView = popupRoot;
    }

    static Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size)
    {
        auto* rect = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The object is switched off while its GuideTarget is added and filled, so that key, priority
    // and mask are in place when it is switched on. The position counts from the centre of
    // mainRoot.
    GuideTarget* Target(int key, Engine::Vector2 pos, int priority = 0, bool masked = true)
    {
        Engine::RectTransform* rect = Rect("Target" + std::to_string(key), mainRoot, {200.0f, 100.0f});
        rect->SetAnchoredPosition(pos);
        rect->gameObject()->SetActive(false);
        auto* target = rect->gameObject()->AddComponent<GuideTarget>();
        target->targetKeyId = key;
        target->priority = priority;
        if (masked) {
            target->maskComp = rect;
        }
        rect->gameObject()->SetActive(true);
        return target;
    }

    // Null covers three states: no view at all, a hidden hand, or a view without a target. Tests
    // that must tell them apart ask GuideView directly.
    static GuideTarget* Pointed()
    {
        GuideView* view = GuideView::getInstance();
        return view != nullptr && view->ndTarget->gameObject()->activeSelf() ? view->guideShowTarget() : nullptr;
    }
    // 0 means either no controller or no active guide, which works because the ids in the table
    // start at 1.
    static int ActiveId()
    {
        const GuideCtrl* ctrl = GuideCtrl::existing();
        return ctrl != nullptr && ctrl->activeGuideTmpl() != nullptr ? ctrl->activeGuideTmpl()->id : 0;
    }
    static void Own(int heroId) { MgrPlayer::getInstance()->OpenPlayer(MgrPlayer::CreatePlayerData(heroId)); }

    // These stay null until MakeViewStack has run.
    Engine::RectTransform* viewRoot = nullptr;
    Engine::RectTransform* mainRoot = nullptr;
    Engine::RectTransform* popupRoot = nullptr;
};

// The first session runs in a child process, which leaves only its save files behind. The rest of
// the test then starts with fresh managers in this process, and so plays the part of the restart.
TEST_F(GuideCtrlTest, ASequenceAdvancesOnlyWhenSavedStateClosesItsGuidesAndStaysClosedAfterARestart)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([this] {
        Own(1);
        MakeViewStack();
        GuideTarget* first = Target(1, {100.0f, 200.0f});
        GuideTarget* second = Target(2, {0.0f, -300.0f});
        Frames(2);
        EXPECT_EQ(ActiveId(), 1);
        EXPECT_EQ(Pointed(), first);

        // The target is pressed, seen, left alone: only a hero wearing a piece moves on.
        Seconds(1.0);
        EXPECT_EQ(ActiveId(), 1);
        // The assignment marks nothing as dirty, so the close condition is not acted on yet. The
        // SetDirty further down is what lets guide 1 close.
        MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{1};
        Frames(2);
        EXPECT_EQ(ActiveId(), 1) << "nothing was saved yet";
        MgrPlayer::SetDirty();
        Frames(2);
        EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(1));
        EXPECT_EQ(ActiveId(), 2);
        EXPECT_EQ(Pointed(), second);

        // One change serves two guides here: guide 2 closes on it and ends sequence 1, and guide 5
        // may show because of it.
        MgrRoot::getInstance()->CostFuncOpend(kEnhanceFuncId);
        MgrRoot::SetDirty();
        Frames(2);
        // Guide 2 closes; sequence 5 shows guide 5 now that enhancement is open.
        EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(2));
        EXPECT_EQ(ActiveId(), 5);
        // A guide can be active with nothing to point at. The view exists then, but it holds no
        // target and there is no mask.
        EXPECT_EQ(GuideView::getInstance()->guideShowTarget(), nullptr) << "no target under key 5";
        EXPECT_EQ(GuideMask::getInstance(), nullptr);
        // The closing of guide 2 needs frames in which to be written before the child ends, as the
        // parent reads it from the save.
        Frames(2);
    }));
    // Bits 0 and 1 of word 0; the walk of a new session skips both.
    EXPECT_EQ(ReadSave(MgrGuide::DataSaveTag)["saveObj"]["closedGuide"], Engine::Json::parse("[3]"));
    // Targets are offered under keys 1 and 2, so a guide shown again by mistake would be pointed
    // at. Guide 5 shows because the opened function was saved along with the closed guides.
    MakeViewStack();
    Target(1, {0.0f, 0.0f});
    Target(2, {0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(ActiveId(), 5);
    EXPECT_EQ(Pointed(), nullptr);
}

// Key 5 has a target from the start and key 1 has none, yet guide 1 becomes active: the choice of
// the guide rests on sequences and conditions, not on the targets present.
TEST_F(GuideCtrlTest, AGuideWithoutConditionsClosesAtOnceAndAWaitingSequenceDoesNotBlockTheNext)
{
    MakeViewStack();
    Target(5, {0.0f, 0.0f});
    Frames(2);
    // Sequence 1 shows guide 1; sequence 5 waits for enhancement.
    EXPECT_EQ(ActiveId(), 1);
    Own(1);
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{1};
    MgrRoot::getInstance()->CostFuncOpend(kEnhanceFuncId);
    MgrRoot::getInstance()->dataRoot->coin = 0;
    // One explicit mark is enough for both conditions: the walk closes guide 1 on the worn piece
    // and goes on to close guide 2 on the opened function.
    MgrRoot::SetDirty();
    Frames(2);
    // 1 and 2 close in one walk; 5 shows.
    EXPECT_EQ(ActiveId(), 5);
    EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(2));
    // A current technology meets guide 5's close condition. Guide 6 has no conditions to wait for,
    // so it closes within the same two frames and leaves no guide active.
    MgrTechnology::getInstance()->currentTechnologyId(1);
    MgrRoot::SetDirty();
    Frames(2);
    EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(5));
    EXPECT_TRUE(MgrGuide::getInstance()->IsGuideClosed(6));
    EXPECT_EQ(ActiveId(), 0);
    // With no guide left the view itself is gone, unlike the case of an active guide without a
    // target, where it stays.
    EXPECT_EQ(GuideView::getInstance(), nullptr);
}

TEST_F(GuideCtrlTest, TheMaskLeavesTheTargetClearAndFollowsIt)
{
    MakeViewStack();
    GuideTarget* target = Target(1, {100.0f, 200.0f});
    Frames(2);
    GuideMask* mask = GuideMask::getInstance();
    ASSERT_NE(mask, nullptr);
    // The mask hangs from the view root, beside the layers and not inside one of them.
    EXPECT_EQ(mask->transform()->parent(), viewRoot);
    const auto width = [](const Engine::Image* panel) {
        return dynamic_cast<const Engine::RectTransform*>(panel->transform())->rect().width;
    };
    const auto height = [](const Engine::Image* panel) {
        return dynamic_cast<const Engine::RectTransform*>(panel->transform())->rect().height;
    };
    // The target spans x 0..200 and y 150..250 around the root's centre.
    EXPECT_FLOAT_EQ(width(mask->maskLeft.get()), 540.0f);
    // The root spans x -540..540 and y -960..960. The right panel gets 540 - 200 = 340, the top
    // one 960 - 250 = 710 and the bottom one 150 + 960 = 1110.
    EXPECT_FLOAT_EQ(width(mask->maskRight.get()), 340.0f);
    EXPECT_FLOAT_EQ(height(mask->maskTop.get()), 710.0f);
    EXPECT_FLOAT_EQ(height(mask->maskBottom.get()), 1110.0f);
    EXPECT_FLOAT_EQ(width(mask->maskTop.get()), 1080.0f) << "the other dimension is kept";

    // The target now spans x -200..0 and y -50..50, so the left panel shrinks to -200 + 540 = 340
    // and the bottom one to -50 + 960 = 910.
    dynamic_cast<Engine::RectTransform*>(target->transform())->SetAnchoredPosition({-100.0f, 0.0f});
    Seconds(0.4);
    EXPECT_FLOAT_EQ(width(mask->maskLeft.get()), 340.0f);
    EXPECT_FLOAT_EQ(height(mask->maskBottom.get()), 910.0f);
    // The hand turns above the middle of the screen.
    EXPECT_EQ(Engine::Math::EulerAngles(GuideView::getInstance()->ndTarget->localRotation()).z, 0.0f);
}

// One target goes below, above and again below the middle. At y 300 the hand's centre is at 380
// and it is turned by 180 degrees; at y -300 it is at -380, unturned. The third case repeats the
// first to catch an offset that adds up over turns, and the x of 120 shows that a turn does not
// shift the hand sideways.
TEST_F(GuideCtrlTest, TheHandSitsOnTheSideItPointsFrom)
{
    MakeViewStack();
    GuideTarget* target = Target(1, {0.0f, 0.0f});
    auto* rect = dynamic_cast<Engine::RectTransform*>(target->transform());
    struct Case {
        float targetY;
        float handDy; // the hand's centre from the target's
        float turn;
    };
    // The demo hand is laid out 80 below its target, pointing up; back below after a turn.
    for (const Case& c : {Case{-300.0f, -80.0f, 0.0f}, Case{300.0f, 80.0f, 180.0f}, Case{-300.0f, -80.0f, 0.0f}}) {
        rect->SetAnchoredPosition({120.0f, c.targetY});
        Frames(2);
        ASSERT_EQ(Pointed(), target);
        Engine::Vector3 corners[4];
        GuideView::getInstance()->ndTarget->GetWorldCorners(corners);
        // Corners 0 and 2 lie across from each other, so their midpoint is the centre whether the
        // hand is turned or not.
        const Engine::Vector3 hand = (corners[0] + corners[2]) * 0.5f;
        EXPECT_NEAR(hand.x, 120.0f, 0.01f) << c.targetY;
        EXPECT_NEAR(hand.y, c.targetY + c.handDy, 0.01f) << c.targetY;
        EXPECT_NEAR(Engine::Math::EulerAngles(GuideView::getInstance()->ndTarget->localRotation()).z, c.turn, 0.01f);
    }
}

// A list row that tells a target whether it suits the active guide. It is a component because
// activeConditions holds component references, and it implements the condition interface to be
// asked.
class HeroRow : public Engine::Component, public IGuideTargetCondition {
    QV_COMPONENT(HeroRow, Engine::Component, "GuideCtrlTest.HeroRow")

public:
    int heroId = 0;
    bool CheckCondition(const GuideTarget::ActiveCondition& cond) override
    {
        // Conditions of another type pass, so the row objects only to a wrong hero. With the
        // guide's paramA of 3, the row of hero 2 refuses and the row of hero 3 agrees.
        return cond.type != GuideTarget::Tp_HeroOpendNode_HeroId || cond.paramA == heroId;
    }
};
QV_REGISTER_TYPE(HeroRow)

TEST_F(GuideCtrlTest, TheHandPicksTheBestShownTargetAndGoesWhenAPopupCoversIt)
{
    // This replaces the table from SetUp and must happen before the first frame. The guide accepts
    // targets under either key, and its active condition separates the two rows that share key 1.
    WriteTable("Config/Guide", R"({"guides": [{"id": 1, "name": "G1", "prevId": 0, "targetKeys": [1, 2],
        "targetActiveCondition": {"type": 1, "paramA": 3}, "closeConditions": [{"type": 1}]}]})");
    MakeViewStack();
    // Two rows under key 1: only hero 3's suits the guide.
    GuideTarget* row2 = Target(1, {0.0f, -200.0f});
    GuideTarget* row3 = Target(1, {0.0f, -400.0f});
    for (auto [target, hero] : {std::pair{row2, 2}, std::pair{row3, 3}}) {
        HeroRow* row = target->gameObject()->AddComponent<HeroRow>();
        row->heroId = hero;
        // The rows are already switched on, but no frame has run yet, so the conditions are in
        // place for the first choice. The button below gets none and is accepted without them.
        target->activeConditions = std::vector<Engine::Ref<Engine::Component>>{Engine::Ref<Engine::Component>(row)};
    }
    // Key 2 ties with it (the first found stays) until its priority is higher.
    GuideTarget* button = Target(2, {0.0f, 300.0f});
    Frames(2);
    EXPECT_EQ(Pointed(), row3);
    EXPECT_EQ(GuideView::getInstance()->transform()->position().y, -400.0f);
    button->priority = 1;
    // Switching the object off and on enters the target anew with its priority of 1, which now
    // beats the 0 of the row.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(Pointed(), button);
    EXPECT_NEAR(Engine::Math::EulerAngles(GuideView::getInstance()->ndTarget->localRotation()).z, 180.0f, 0.01f);

    // Just outside the root, by less than half its half-width: still on screen.
    dynamic_cast<Engine::RectTransform*>(button->transform())->SetAnchoredPosition({540.0f + 49.0f, 300.0f});
    Seconds(0.3);
    EXPECT_EQ(Pointed(), button);

    // A popup over the main view takes its targets away.
    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    popup->AddComponent<Engine::RectTransform>();
    ViewStack::getInstance()->CreatePopupView("Popup", popup, false);
    Seconds(0.3);
    EXPECT_FALSE(button->isActive());
    EXPECT_EQ(Pointed(), nullptr);

    // A key-0 target outranked by nobody hides the hand for every guide.
    ViewStack::getInstance()->DestroyPopupView(std::nullopt);
    Seconds(0.3);
    EXPECT_EQ(Pointed(), button);
    // Key 0 is not among the guide's keys 1 and 2, yet priority 5 beats the button's 1 and the
    // blocker wins. It has no mask component of its own, and the button's mask goes too.
    GuideTarget* blocker = Target(0, {0.0f, 0.0f}, 5, false);
    Seconds(0.3);
    EXPECT_TRUE(blocker->isActive());
    EXPECT_EQ(Pointed(), nullptr);
    EXPECT_EQ(GuideMask::getInstance(), nullptr);
}

TEST_F(GuideCtrlTest, AnImageTargetNeedsASpriteAndNothingRegistersOutsideAViewStack)
{
    // This object has no parent and is made before the view stack. It must stay inactive even
    // after a stack appears, which the last check repeats.
    Engine::GameObject* loose = Engine::GameObject::Create("Loose");
    loose->AddComponent<Engine::RectTransform>();
    auto* outside = loose->AddComponent<GuideTarget>();
    Frames(2);
    EXPECT_FALSE(outside->isActive());

    MakeViewStack();
    GuideTarget* target = Target(1, {0.0f, 0.0f});
    Engine::RectTransform* icon = Rect("Icon", target->transform(), {50.0f, 50.0f});
    auto* image = icon->gameObject()->AddComponent<Engine::Image>();
    // The image to judge sits on a child and is reached through targetComp. While it has no
    // sprite, the target stays inactive although its own object is on screen.
    target->targetComp = icon;
    Seconds(0.3);
    EXPECT_FALSE(target->isActive());
    std::filesystem::create_directories(contentDir() / "Ui");
    // The stream is a temporary, so the file is closed at the end of this statement and is
    // complete when Load reads it. The folder is made first because a stream does not create one.
    std::ofstream(contentDir() / "Ui/Dot.sprite") << R"({"width": 50, "height": 50})";
    image->sprite = Engine::Resources::Load<Engine::Sprite>("Ui/Dot");
    ASSERT_NE(image->sprite.get(), nullptr);
    Seconds(0.3);
    EXPECT_TRUE(target->isActive());
    // Under no view layer a target never counts.
    EXPECT_FALSE(outside->isActive());
}

} // namespace
