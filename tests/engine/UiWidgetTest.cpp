/*
 * Builds small UI trees under a canvas and checks clicks, rectangle layout, text measuring,
 * sliders, asset loading, scrolling and the text dump. Several tests share the shop panel prefab,
 * whose button, slider and nested objects give the expected numbers; changing that asset changes
 * these results. Widgets are driven in three ways: directly through their methods, by object path
 * through UiDriver, and by simulated drags through PointerEvents. Expected sizes and positions
 * follow from the screen size, anchors and offsets, so they can be recomputed by hand.
 */
#include "support/EngineTest.h"

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace UiTests {

// Sits on the shop panel and records the calls its button makes. Registering the type and its two
// methods lets the prefab's button reach them, since no test adds a listener for them in code.
class ShopView : public Component {
    QV_COMPONENT(ShopView, Component, "Test.ShopView")

public:
    std::vector<std::string> calls;
    // The argument becomes part of the record, so the test also proves that the bound value 7
    // arrived.
    void DoBuy(int id) { calls.push_back("DoBuy" + std::to_string(id)); }
    void OnClose() { calls.push_back("OnClose"); }
};
QV_REGISTER_TYPE(ShopView)
QV_REGISTER_METHODS(ShopView, DoBuy, OnClose)

} // namespace UiTests

namespace {

using UiTests::ShopView;

class UiWidgetTest : public TestSupport::EngineTest {
protected:
    GameObject* MakeCanvas()
    {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<Canvas>();
        return go;
    }
    // The new name keeps paths such as Canvas/Shop/BtnBuy valid whatever the copy was called. The
    // prefab is loaded through Resources, so its asset must be present.
    GameObject* MakeShop()
    {
        GameObject* canvas = MakeCanvas();
        GameObject* shop = Instantiate(Resources::Load<GameObject>("Ui/ShopPanel"), canvas->transform());
        shop->SetName("Shop");
        return shop;
    }
    // Gives null for an object with a plain transform. Callers dereference the result at once, so
    // pass only objects that have a rectangle transform.
    static RectTransform* RT(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
};

TEST_F(UiWidgetTest, ButtonClickReachesItsBoundMethodsOnlyWhenItCanBePressed)
{
    GameObject* shop = MakeShop();
    auto* view = shop->GetComponent<ShopView>();
    auto* button = shop->transform()->Find("BtnBuy")->GetComponent<Button>();
    int codeHandler = 0;
    // Added beside the calls bound in the prefab; one click must run both kinds.
    button->onClick.AddListener([&] { ++codeHandler; });

    EXPECT_TRUE(UiDriver::Click("Canvas/Shop/BtnBuy"));
    EXPECT_THAT(view->calls, ::testing::ElementsAre("DoBuy7", "OnClose"));
    EXPECT_EQ(codeHandler, 1);

    auto* group = shop->GetComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Each row turns off one condition and restores it, so a refused click can be blamed on that
    // row alone.
    const std::vector<Case> cases = {
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
        {"group lets pointers through", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
        {"parent inactive", [&] { shop->SetActive(false); }, [&] { shop->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.block();
        // Tries both routes, because the button itself has to refuse and not just the lookup by
        // path.
        EXPECT_FALSE(button->Click());
        EXPECT_FALSE(UiDriver::Click("Canvas/Shop/BtnBuy"));
        c.unblock();
    }
    // Still the two records of the first click: ten blocked attempts added nothing.
    EXPECT_EQ(view->calls.size(), 2u);
    EXPECT_EQ(codeHandler, 1);
    // A disabled group does not block; a group that ignores its parents shields the button.
    group->SetEnabled(false);
    // Would block the click if the group were enabled. It stays false below, so that enabling the
    // group again makes it a real obstacle for the button's own group to override.
    group->interactable = false;
    EXPECT_TRUE(button->Click());
    group->SetEnabled(true);
    button->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_TRUE(button->Click());
    // Three successful clicks with two bound calls each.
    EXPECT_EQ(view->calls.size(), 6u);

    // A bound call whose target is gone is a warning, not a crash.
    EXPECT_FALSE(UiDriver::Click("Canvas/Nope"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "no active object at 'Canvas/Nope'"));
    // No frame passes before the next click, so a destroyed target must count as missing right
    // away. The click still returns true: the result tells that the button was pressed, not that
    // its calls got through.
    Destroy(view);
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "the target of DoBuy is missing"));
}

TEST_F(UiWidgetTest, RectanglesFollowAnchorsAndKeepTheirPlacementWhenTheParentChanges)
{
    GameObject* shop = MakeShop();
    RectTransform* panel = RT(shop);
    RectTransform* buy = RT(shop->transform()->Find("BtnBuy")->gameObject());
    RectTransform* label = RT(shop->transform()->Find("BtnBuy/Label")->gameObject());

    // The root canvas is the screen, centred on the world origin.
    EXPECT_EQ(RT(shop->transform()->parent()->gameObject())->size(), Vector2(1080, 1920));
    // The panel is stretched over the canvas with a margin of 10 on each side: 1080 - 20 by 1920 -
    // 20.
    EXPECT_EQ(panel->size(), Vector2(1060, 1900));
    EXPECT_EQ(buy->anchoredPosition(), Vector2(0, 40));
    // The panel's bottom edge is at -1900 / 2 = -950, and the button sits 40 above it, measured to
    // the button's own bottom edge.
    EXPECT_FLOAT_EQ(buy->position().y, -950.0f + 40.0f);
    EXPECT_EQ(label->size(), Vector2(200, 80));
    // The label fills the button and is placed by its centre: 40 up to the button plus half of its
    // height of 80.
    EXPECT_FLOAT_EQ(label->position().y, -950.0f + 80.0f);
    EXPECT_EQ(panel->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(panel->offsetMax(), Vector2(-10, -10));

    // A new screen size lays the tree out again; anchored positions stay.
    Screen::SetResolution(720, 1280);
    // The checks wait one frame so that the tree is laid out for the new screen size. The panel
    // becomes 700 by 1260, which puts its bottom edge at -630.
    Frames(1);
    EXPECT_EQ(panel->size(), Vector2(700, 1260));
    EXPECT_EQ(buy->anchoredPosition(), Vector2(0, 40));
    EXPECT_FLOAT_EQ(buy->position().y, -630.0f + 40.0f);

    // Offsets move edges; moving through the plain transform moves the anchored position.
    panel->SetOffsetMin(Vector2(20, 100));
    // The upper right corner stays put, so the size shrinks instead: 720 - 20 - 10 = 690 and 1280
    // - 100 - 10 = 1170.
    EXPECT_EQ(panel->size(), Vector2(690, 1170));
    EXPECT_EQ(panel->offsetMax(), Vector2(-10, -10));
    buy->SetPosition(buy->position() + Vector3(5, 7, 0));
    EXPECT_EQ(buy->anchoredPosition(), Vector2(5, 47));

    // Re-parenting keeps the world placement, and the anchored position follows it.
    const Vector3 before = label->position();
    label->SetParent(panel, true);
    // Only the position is preserved. The size is worked out from the anchors and the new parent,
    // so the label grows from 200 by 80 to the panel's size.
    EXPECT_NEAR(label->position().y, before.y, 1e-3f);
    EXPECT_EQ(label->size(), Vector2(690, 1170)); // stretched anchors, now against the panel

    // Bounds of the button relative to the panel, from the panel's pivot.
    const RectBounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(panel, buy);
    // Extents are half sizes: the button is 200 by 80.
    EXPECT_NEAR(b.extents.x, 100.0f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 40.0f, 1e-3f);
    EXPECT_NEAR(b.center.x, 5.0f, 1e-3f);
    // From the panel's centre: down half of 1170 to the bottom edge, up 47 to the button's pivot
    // and up 40 more to its middle, which gives -498.
    EXPECT_NEAR(b.center.y, -585.0f + 47.0f + 40.0f, 1e-3f);

    // An object takes a rectangle transform and keeps its placement.
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetLocalPosition({3, 4, 5});
    // Replaces the object's transform, so transform() returns the new one from here on. A pointer
    // fetched earlier should not be relied on.
    auto* rt = plain->AddComponent<RectTransform>();
    EXPECT_EQ(plain->transform(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(3, 4, 5));
    // With no parent rectangle to anchor to, the anchored position equals the local x and y; z has
    // no part in it.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(3, 4));
}

TEST_F(UiWidgetTest, TextPreferredSizeFollowsTheString)
{
    GameObject* go = MakeCanvas();
    GameObject* holder = GameObject::Create("Label");
    // A width of zero does not trigger wrapping: the four letters below still measure as one line.
    holder->AddComponent<RectTransform>()->SetSizeDelta({0, 0});
    holder->transform()->SetParent(go->transform(), false);
    auto* text = holder->AddComponent<Text>();
    text->fontSize = 20;
    struct Case {
        std::string s;
        float width;
        float height;
    };
    // At font size 20 a Latin character or space is 10 wide, a CJK character is 20 wide and a line
    // is 20 high. Markup tags take no room, so the third row measures just three letters. With a
    // line break the widest line sets the width and the heights add up.
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"abcd", 40, 20},
        {"<color=#ff0000>ab</color><b>c</b>", 30, 20},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 40, 20}, // two CJK characters
        {"ab\nabcd", 40, 40},
        {"a < b", 50, 20}, // a lone '<' is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        text->text = c.s;
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
    }
    // Wrapping at the element's width: words move down whole, long words break.
    RT(holder)->SetSizeDelta({60, 0});
    text->text = "aaa aaa aaaaaaaa";
    // The preferred width ignores wrapping: 16 characters at 10 each, though the element is only
    // 60 wide.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 160.0f);
    // Six characters fit on a line. The first two words with their space need seven, so they part,
    // and the eight-letter word splits into six and two: four lines of 20.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 80.0f); // "aaa" "aaa" "aaaaaa" "aa"
    text->wrap = false;
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20.0f);
    // Mesh text measures alike and is found as a text.
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshText>();
    mesh->fontSize = 10;
    mesh->text = "abc";
    EXPECT_FLOAT_EQ(mesh->preferredWidth(), 15.0f);
    // A lookup by the base type must find the derived component too.
    EXPECT_EQ(mesh->gameObject()->GetComponent<Text>(), mesh);
}

TEST_F(UiWidgetTest, SliderImagesAndAssets)
{
    GameObject* shop = MakeShop();
    auto* slider = shop->transform()->Find("Hp")->GetComponent<Slider>();
    auto* fill = slider->fillRect.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(slider->value, 4.0f);
    // The fill takes the value's share of the slider's width: 4 / 10 * 400 = 160.
    EXPECT_FLOAT_EQ(fill->size().x, 160.0f);
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float v) { heard.push_back(v); });
    // Clamped to the maximum of 10 and heard once. Setting 10 next changes nothing and stays
    // silent, and -1 is clamped to 0, so three calls produce two notifications.
    slider->SetValue(25.0f);
    slider->SetValue(10.0f);
    slider->SetValue(-1.0f);
    EXPECT_THAT(heard, ::testing::ElementsAre(10.0f, 0.0f));
    EXPECT_FLOAT_EQ(fill->size().x, 0.0f);
    slider->SetMaxValue(4.0f);
    slider->SetValue(1.0f);
    // The share follows the new maximum: 1 / 4, and a quarter of 400 is the 100 checked next.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->size().x, 100.0f);

    // Sprites by path: JSON sprites, PNG pictures, and nothing for a missing path.
    Image* fillImage = slider->fillImage();
    ASSERT_NE(fillImage, nullptr);
    ASSERT_TRUE(fillImage->hasSprite());
    EXPECT_EQ(fillImage->sprite->textureWidth(), 3);
    EXPECT_EQ(fillImage->sprite->height(), 2.0f);
    EXPECT_FLOAT_EQ(fillImage->color.a, 128.0f / 255.0f);
    auto* btnSprite = Resources::Load<Sprite>("Ui/btn");
    ASSERT_NE(btnSprite, nullptr);
    EXPECT_EQ(btnSprite->width(), 200.0f);
    // Compares pointers: loading by path returns the very sprite the prefab's image already uses,
    // not a second copy.
    EXPECT_EQ(shop->transform()->Find("BtnBuy")->GetComponent<Image>()->sprite.get(), btnSprite);
    EXPECT_EQ(Resources::Load<Sprite>("Ui/missing"), nullptr);
    auto* grey = Resources::Load<Material>("Ui/Grey");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->shader(), "UI/Grey");
    EXPECT_TRUE(grey->IsAsset());
    // An instance starts with the asset's colour but is not an asset itself.
    auto own = Material::Instance(*grey);
    EXPECT_FALSE(own->IsAsset());
    EXPECT_EQ(own->color(), grey->color());
}

TEST_F(UiWidgetTest, ScrollViewNormalizedPositionsAndDrags)
{
    GameObject* canvas = MakeCanvas();
    GameObject* view = GameObject::Create("List");
    view->AddComponent<RectTransform>()->SetSizeDelta({300, 500});
    view->transform()->SetParent(canvas->transform(), false);
    GameObject* content = GameObject::Create("Content");
    auto* crt = content->AddComponent<RectTransform>();
    crt->SetParent(view->transform(), false);
    // Anchors and pivot at the top edge make the content exactly as wide as the view and let it
    // hang down from the top, so a growing anchored y scrolls towards the end.
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 1500});
    crt->SetAnchoredPosition({0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = crt;
    scroll->horizontal = false;

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f); // the top shows
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The scrollable distance is 1500 - 500 = 1000, and position 1 is the top, so y = (1 -
    // position) * 1000.
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 1000.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 500.0f);
    // No room to scroll horizontally: content as wide as the view.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    // Drags move the content by the pointer's travel, within its bounds, along allowed axes.
    PointerEvents::DragBy(view, {0, 0}, {40, 100}, 4);
    // The drag adds its 100 to the 500 from before; its 40 sideways are dropped because horizontal
    // scrolling is off.
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().x, 0.0f);
    PointerEvents::DragBy(view, {0, 0}, {0, 5000});
    // Adding 5000 to 600 goes far past the end, so the content stops at 1000. The drag is also
    // closed properly, as the next check shows.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(UiWidgetTest, DumpShowsTheActiveTree)
{
    MakeShop();
    // An active object outside the canvas, which the dump must leave out.
    GameObject::Create("NotUi");
    const std::string dump = UiDriver::Dump();
    // Two spaces of indent per level show the nesting, so the leading spaces in the next strings
    // are part of what is tested.
    EXPECT_THAT(dump, ::testing::HasSubstr("Canvas [1080x1920 at 0,0]  canvas\n"));
    EXPECT_THAT(dump, ::testing::HasSubstr("\n  Shop [1060x1900 at 0,0]  group alpha 1\n"));
    // The screen rectangle counts from the lower left corner: x is 540 - 100 = 440, and y is the
    // panel's margin of 10 plus 40.
    EXPECT_THAT(dump, ::testing::HasSubstr("\n    BtnBuy [200x80 at 0,40]  image \"Ui/btn\"  button screen 440,50 200x80\n"));
    EXPECT_THAT(dump, ::testing::HasSubstr("\n      Label [200x80 at 0,0]  text \"Buy <color=#ffcc00>now</color>\"\n"));
    EXPECT_THAT(dump, ::testing::HasSubstr("Hp [400x20 at 0,200]  slider 4 of 0..10"));
    EXPECT_THAT(dump, ::testing::Not(::testing::HasSubstr("Hidden")));
    EXPECT_THAT(dump, ::testing::Not(::testing::HasSubstr("NotUi")));
}

} // namespace
