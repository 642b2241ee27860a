/*
 * Checks the GameUI helpers that fill texts and sprites, grey images, measure texts and judge
 * visibility. A text's laid-out string or a sprite path is looked up as a key in the current
 * language's table, and a companion component (GameUIText, GameUISprite) keeps that key so it can
 * be applied again after a language switch. The expected strings therefore depend on the assets
 * and language chosen in SetUp.
 */
#include "account/MgrLang.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/GameUISprite.h"
#include "framework/ui/GameUIText.h"
#include "support/EngineTest.h"

using Utility::GameUI;
using Utility::GameUITextParam;

namespace {

class GameUITest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first; the assets and the language are then in place before
        // a test creates its first element.
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "uiframe");
        Engine::Application::SetSystemLanguage("English");
    }

    // Writes the text before GameUI touches the element, because whatever stands there at that
    // moment is taken as the key or format.
    Engine::Text* MakeText(const std::string& laidOut)
    {
        auto* text = Engine::GameObject::Create("Txt")->AddComponent<Engine::Text>();
        text->text = laidOut;
        return text;
    }
};

TEST_F(GameUITest, TheLaidOutTextIsTheKeyAndArgumentsAreTranslatedAtEachApply)
{
    struct Case {
        const char* laidOut;
        std::optional<std::string> format;
        Utility::TextArg rep1;
        Utility::TextArg rep2;
        const char* shown;
    };
    // With nothing laid out, the format argument takes over. It is tried as a key first, as "Pair"
    // is, and otherwise used as it stands: "{0:D2}M" with 5 gives "05M". A GameUITextParam is
    // resolved on its own before it is inserted, so Count with 3 becomes "Count 3" inside the
    // pair.
    const Case cases[] = {
        {"Count", std::nullopt, 7, nullptr, "Count 7"},
        // A text argument is a key; a number written as text is a key missing from the table.
        {"Pair", std::nullopt, "Apple", "12", "apple and 12"},
        {"", "Pair", GameUITextParam::Create("Count", 3), "Pear", "Count 3 and pear"},
        {"", "{0:D2}M", 5, nullptr, "05M"},
        {"", "missing key {0}", "Apple", nullptr, "missing key apple"},
        // Nothing laid out and no format: nothing to write.
        {"", std::nullopt, 7, nullptr, ""},
    };
    for (const Case& c : cases) {
        Engine::Text* text = MakeText(c.laidOut);
        GameUI::SetText(text, c.format, c.rep1, c.rep2);
        EXPECT_EQ(text->text, c.shown) << c.laidOut;
    }
}

TEST_F(GameUITest, ASwitchedLanguageShowsOnTheNextEnableAndOverwritesWhatAScriptWrote)
{
    Engine::Text* title = MakeText("Title");
    // Asking for the companion is enough to translate the element: "Title" is kept as the key and
    // "Hello" is shown.
    Utility::GameUIText::GetGameUIText(title);
    Engine::Text* count = MakeText("Count");
    GameUI::SetText(count, std::nullopt, "Apple");
    EXPECT_EQ(title->text, "Hello");
    EXPECT_EQ(count->text, "Count apple");

    title->text = "written by a script";
    Game::MgrLang::SwitchLang("French");
    // Enabling applies the stored key and arguments again. The script's text is lost because it
    // was written to the element and not to the key, and the argument "Apple" comes out as "pomme"
    // because it is stored as a key, too.
    for (Engine::Text* t : {title, count}) {
        t->gameObject()->SetActive(false);
        t->gameObject()->SetActive(true);
    }
    EXPECT_EQ(title->text, "Bonjour");
    EXPECT_EQ(count->text, "Compte pomme");
}

TEST_F(GameUITest, DurationsFillTheElementsOwnFormat)
{
    struct Case {
        const char* laidOut;
        int seconds;
        int fields;
        const char* shown;
    };
    // 3725 seconds are 1 h 2 min 5 s. The field count picks the smallest units, and larger ones
    // are dropped rather than carried over: two fields give "2:5", not "62:5". A count of 4 leaves
    // the element's text as it was.
    const Case cases[] = {
        {"{0}:{1}:{2}", 3725, 3, "1:2:5"},
        {"{0}:{1}", 3725, 2, "2:5"},
        {"{0}", 3725, 1, "5"},
        {"{0}", 3725, 4, "{0}"},
    };
    for (const Case& c : cases) {
        Engine::Text* text = MakeText(c.laidOut);
        GameUI::SetTextTime(text, c.seconds, c.fields);
        EXPECT_EQ(text->text, c.shown) << c.fields;
    }
    // The two units shown depend on the size: days and hours from 86400, hours and minutes from
    // 3600, minutes and seconds below. The rest is cut off, so 90061 (1 d 1 h 1 min 1 s) shows
    // "01D01H".
    const std::pair<int, const char*> ranges[] = {
        {90061, "01D01H"}, {86400, "01D00H"}, {18420, "05H07M"}, {3600, "01H00M"}, {59, "00M59S"}};
    for (const auto& [seconds, shown] : ranges) {
        Engine::Text* text = MakeText("{0}");
        GameUI::SetTextTime2(text, seconds);
        EXPECT_EQ(text->text, shown) << seconds;
    }
}

TEST_F(GameUITest, SpritesByPathByLanguageAndMissingOnes)
{
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Engine::Image>();
    GameUI::SetSprite(plain, "Icons/A");
    EXPECT_EQ(Engine::Resources::PathOf(plain->sprite.get()), "Icons/A");
    // A path that cannot be loaded is logged and the previous sprite stays, so the image does not
    // go blank.
    GameUI::SetSprite(plain, "Icons/Nowhere");
    EXPECT_TRUE(log.Contains("sprite path Icons/Nowhere not exist"));
    EXPECT_EQ(Engine::Resources::PathOf(plain->sprite.get()), "Icons/A");

    // Through a companion the path is a key first, and follows the language.
    auto* flag = Engine::GameObject::Create("Flag")->AddComponent<Engine::Image>();
    flag->gameObject()->AddComponent<Utility::GameUISprite>();
    GameUI::SetSprite(flag, "Flags/Flag");
    EXPECT_EQ(Engine::Resources::PathOf(flag->sprite.get()), "Flags/FlagEn");
    GameUI::SetSprite(flag, "Flags/Gone");
    EXPECT_TRUE(log.Contains("sprite path Flags/Gone not exist"));
    EXPECT_EQ(Engine::Resources::PathOf(flag->sprite.get()), "Flags/FlagEn");

    // A per-language list without the current language keeps what it shows.
    Engine::GameObject* obj = Engine::GameObject::Create("Listed");
    // Kept inactive while the sprite and the list are filled in, so that enabling the companion
    // finds its list complete.
    obj->SetActive(false);
    auto* listed = obj->AddComponent<Engine::Image>();
    listed->sprite = Engine::Resources::Load<Engine::Sprite>("Icons/A");
    auto* companion = obj->AddComponent<Utility::GameUISprite>();
    companion->langSprites = {{"French", Engine::Resources::Load<Engine::Sprite>("Icons/B")}};
    obj->SetActive(true);
    EXPECT_EQ(Engine::Resources::PathOf(listed->sprite.get()), "Icons/A");
    Game::MgrLang::SwitchLang("French");
    // The element is not enabled again here, so the companion is told of the switch directly.
    companion->OnSwitchLang();
    EXPECT_EQ(Engine::Resources::PathOf(listed->sprite.get()), "Icons/B");
}

TEST_F(GameUITest, GreyImagesAndTextSizes)
{
    // One shared material does the greying: switching it on assigns this very object, switching it
    // off sets the image's material back to null.
    GameUI::greyMaterial = Engine::Resources::Load<Engine::Material>("Grey");
    auto* image = Engine::GameObject::Create("Img")->AddComponent<Engine::Image>();
    GameUI::GreySprite(image, true);
    EXPECT_EQ(image->material.get(), GameUI::greyMaterial.get());
    GameUI::GreySprite(image, false);
    EXPECT_EQ(image->material.get(), nullptr);

    Engine::Text* text = MakeText("abcd");
    EXPECT_EQ(GameUI::GetTextPreferredWidth(text), text->preferredWidth());
    EXPECT_GT(GameUI::GetTextPreferredHeight(text), 0.0f);
    // The measuring helpers accept any element; one that is not a text, or null, measures 0.
    EXPECT_EQ(GameUI::GetTextPreferredWidth(image), 0.0f);
    EXPECT_EQ(GameUI::GetTextPreferredHeight(nullptr), 0.0f);
}

TEST_F(GameUITest, AnElementCountsAsVisibleWhileItsCentreIsNearTheRoot)
{
    Engine::GameObject* rootObj = Engine::GameObject::Create("Root");
    auto* root = rootObj->AddComponent<Engine::RectTransform>();
    root->SetSizeDelta({200.0f, 100.0f});
    Engine::GameObject* elemObj = Engine::GameObject::Create("Elem");
    auto* elem = elemObj->AddComponent<Engine::RectTransform>();
    elem->SetParent(root, false);
    elem->SetSizeDelta({40.0f, 40.0f});
    // Visible while |x| < (200 + 20) / 2 = 110 and |y| < (100 + 20) / 2 = 60.
    const std::pair<Engine::Vector2, bool> cases[] = {{{0.0f, 0.0f}, true}, {{109.0f, 0.0f}, true},
        {{110.0f, 0.0f}, false}, {{0.0f, -59.0f}, true}, {{0.0f, 61.0f}, false}};
    // The limit itself is already outside, as 110 shows. What counts is the centre's distance,
    // with half the element's size of 40 added to the root's size, and not whether the two
    // rectangles still overlap.
    for (const auto& [pos, visible] : cases) {
        elem->SetAnchoredPosition(pos);
        EXPECT_EQ(GameUI::CheckCompIsVisible(root, elem), visible) << pos.x << "," << pos.y;
    }
    elem->SetAnchoredPosition({0.0f, 0.0f});
    // Back at the centre, so it can only be the inactive object that makes the answer false.
    elemObj->SetActive(false);
    EXPECT_FALSE(GameUI::CheckCompIsVisible(root, elem));
}

} // namespace
