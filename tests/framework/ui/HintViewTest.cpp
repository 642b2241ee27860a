/*
 * Opens hints beside target rectangles in the stack's hint layer and checks the side chosen, the
 * placement of frame and arrow, closing by tap, and the height of a skill hint. Open hands
 * CreateHintView a factory for content of a given size; the small readers then take the resulting
 * geometry from the HintView. Coordinates have their origin in the middle of the layer, with y
 * upwards, and a target is given by its lower left corner and size.
 */
#include "UiFrameTest.h"
#include "framework/ui/HintSkill.h"
#include "framework/ui/HintView.h"
#include "framework/ui/MainCanvas.h"

using Game::HintView;

namespace {

class HintViewTest : public UiTests::UiFrameTest {
protected:
    void SetUp() override
    {
        UiFrameTest::SetUp();
        Load("Stack");
    }
    // A content of the given size opened in the hint layer (1080 x 1920, centred on the origin).
    HintView* Open(Engine::Vector2 size, const Engine::Rect& target)
    {
        Engine::GameObject* hint = stack().CreateHintView(
            [size](Engine::GameObject*) {
                Engine::GameObject* content = Engine::GameObject::Create("Content");
                content->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
                return content;
            },
            target);
        return hint->GetComponent<HintView>();
    }
    static Engine::Vector3 GroupPos(const HintView* h) { return h->centerNode->parent()->localPosition(); }
    // Relative to the group that GroupPos reads, so the arrow's place in the layer is the sum of
    // both.
    static Engine::Vector3 ArrowPos(const HintView* h) { return h->imgDirection->transform()->localPosition(); }
    static float ArrowAngle(const HintView* h) { return h->imgDirection->transform()->localEulerAngles().z; }
};

// Each side is rated by the room from the target's centre to the layer's edge, divided by the
// framed hint's size in that direction. In the first case the centre is (-250, -550): above there
// is 960 + 550 = 1510 for a height of 100, to the right 540 + 250 = 790 for a width of 520, so
// above wins.
TEST_F(HintViewTest, TheHintOpensOnTheSideWithTheMostRoom)
{
    struct Case {
        const char* what;
        Engine::Vector2 size;
        Engine::Rect target;
        HintView::Direction side;
        float angle;
    };
    // The frame's background adds 20 x 20; the arrow is 30 x 10.
    const Case cases[] = {
        {"wide hint, lower left", {500, 80}, {-300, -600, 100, 100}, HintView::Direction::Above, 0.0f},
        {"tall narrow hint, lower left", {80, 1000}, {-300, -600, 100, 100}, HintView::Direction::Right, 270.0f},
        {"wide hint, upper right", {500, 80}, {200, 500, 100, 100}, HintView::Direction::Below, 180.0f},
        {"tall hint, upper right", {80, 1500}, {200, 500, 100, 100}, HintView::Direction::Left, 90.0f},
        // 1060 of room above and to the right, for a square hint: the vertical side.
        {"equal ratios", {80, 80}, {-570, -150, 100, 100}, HintView::Direction::Above, 0.0f},
    };
    for (const Case& c : cases) {
        HintView* hint = Open(c.size, c.target);
        EXPECT_EQ(hint->direction(), c.side) << c.what;
        EXPECT_NEAR(ArrowAngle(hint), c.angle, 1e-3f) << c.what;
    }
    const Case& above = cases[0];
    HintView* hint = Open(above.size, above.target);
    // Above: centred over the target, the arrow height and half the hint above its top edge.
    EXPECT_EQ(GroupPos(hint), Engine::Vector3(-250.0f, -500.0f + 10.0f + 50.0f, 0.0f));
    const auto* bg = dynamic_cast<const Engine::RectTransform*>(hint->imgBg->transform());
    EXPECT_EQ(bg->size(), Engine::Vector2(520.0f, 100.0f));
}

TEST_F(HintViewTest, NearTheEdgeTheHintStaysInsideAndTheArrowLeansTowardsIt)
{
    // A target at the left edge, hint above it: pushed right to 260 - 540 = -280.
    HintView* hint = Open({500, 80}, {-540, -600, 60, 60});
    ASSERT_EQ(hint->direction(), HintView::Direction::Above);
    const Engine::Vector3 group = GroupPos(hint);
    EXPECT_EQ(group.x, -280.0f);
    // The target's centre is (-510, -570). The arrow sits on the way from there to the hint's
    // centre, at target height / (hint height + target height) = 60 / 160 of the horizontal
    // distance: -510 + 230 * 0.375 = -423.75. Vertically it is half the target plus half the arrow
    // above the centre, at -535.
    const float tcx = -510.0f;
    const float arrowX = tcx + (group.x - tcx) * 60.0f / (100.0f + 60.0f);
    const float arrowY = -570.0f + (60.0f + 10.0f) / 2.0f;
    EXPECT_NEAR(ArrowPos(hint).x, arrowX - group.x, 1e-3f);
    EXPECT_NEAR(ArrowPos(hint).y, arrowY - group.y, 1e-3f);
}

TEST_F(HintViewTest, ATapClosesTheNewestHint)
{
    HintView* older = Open({100, 100}, {0, 0, 10, 10});
    HintView* newer = Open({100, 100}, {0, 0, 10, 10});
    EXPECT_EQ(stack().currentHint(), newer);
    // DoClose acts on the stack's current hint, not on the object it is called on. The older hint
    // stays alive, yet it does not become current again.
    older->DoClose();
    EXPECT_TRUE(Engine::IsAlive(older->gameObject()));
    EXPECT_FALSE(Engine::IsAlive(newer->gameObject()));
    EXPECT_EQ(stack().currentHint(), nullptr);
}

TEST_F(HintViewTest, ASkillHintWithoutStarIsShorterByTheStarLine)
{
    // Index 0 holds the height without a star, index 1 the one with two; hiding the star line must
    // take its 30 units off the content as well.
    float heights[2] = {};
    for (const int star : {0, 2}) {
        Engine::GameObject* content = Game::MainCanvas::GameInstantiate(Template("Hint/Skill"));
        content->GetComponent<Game::HintSkill>()->Show("Apple", "Pear", star);
        heights[star == 0 ? 0 : 1] = dynamic_cast<const Engine::RectTransform*>(content->transform())->size().y;
        EXPECT_EQ(content->transform()->Find("StarLine")->gameObject()->activeSelf(), star > 0);
    }
    EXPECT_EQ(heights[1] - heights[0], 30.0f);
}

} // namespace
