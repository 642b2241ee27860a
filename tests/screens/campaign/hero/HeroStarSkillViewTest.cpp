/*
 * Tests the list of a hero's star skills and the button that hints at the super star. The fixture
 * writes small config and animation files, builds the entry and style templates in code, and wires
 * a scroll view around them. Tests set the hero's star, call Show or DoShowUpgrade, and then
 * compare entry styles, stacked heights and scroll position. Positions are normalized, 1 being the
 * top of the list and 0 its bottom. The fixture owns the templates, which must outlive the entries
 * made from them.
 */
#include "account/MgrPlayer.h"
#include "account/PlayerData.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/Serializer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/campaign/hero/HeroStarSkillHint.h"
#include "screens/campaign/hero/HeroStarSkillNode.h"
#include "screens/campaign/hero/HeroStarSkillView.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <memory>
#include <string>
#include <vector>

using namespace Game;
using Json = Engine::Json;

namespace {

// Hero 1 with two display-only skills and star steps 2, 4 and 6 that grant skills (step 3 grants
// none), in a list whose view is 300 high.
class HeroStarSkillViewTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        // Builds one star step as JSON. Without skills the starSkills key is left out, and such a
        // step gets no entry in the list.
        const auto step = [](int star, bool skills) {
            return "{\"star\":" + std::to_string(star) + ",\"skillDescription\":\"Step" + std::to_string(star) +
                "\",\"showStyle\":0" + (skills ? ",\"starSkills\":[{\"skillType\":2,\"skillValue\":1}]" : "") + "}";
        };
        TestSupport::WriteAsset(root, "Config/Hero.json",
            R"({"heroStarUpgrades":[{"id":1,"upgradeInfos":[)" + step(2, true) + "," + step(3, false) + "," +
                step(4, true) + "," + step(6, true) + R"(]}],
            "heros":[{"id":1,"maxHp":400,"attack":40,"quality":1,"initStar":1,"upgradeStarId":1,
                "vSkills":[{"name":"V1","desc":"V1Desc"},{"name":"V2","desc":"V2Desc"}]}],
            "qualitys":[{"name":"quality_1","colorNum":[255,255,255]}],"superStarHintFuncId":900})");
        // The event at 0.45 of the 0.5 second clip reports the end of the highlight. The upgrade
        // sequence waits for it before it scrolls on.
        TestSupport::WriteAsset(root, "Anim/Node.controller", R"({"clips":[{"name":"Idle","length":1},
            {"name":"HeroStarSkillHighLight","length":0.5,"events":[{"time":0.45,"function":"OnEvent","string":"HighlightEnd"}]}],
            "layers":[{"name":"Base","defaultState":"Idle","states":[{"name":"Idle","clip":"Idle"},
                {"name":"HeroStarSkillHighLight","clip":"HeroStarSkillHighLight"}]}]})");
        TestSupport::WriteAsset(root, "Anim/Hint.controller", R"({"parameters":[{"name":"needHint","type":"Bool"}],
            "clips":[{"name":"Idle","length":1}],"layers":[{"name":"Base","defaultState":"Idle",
            "states":[{"name":"Idle","clip":"Idle"}]}]})");
        // The files are all written before the engine is pointed at the folder.
        UseAssets(root);

        const auto style = [](const char* name, float height) {
            return Json{{"name", name}, {"transform", {{"type", "Engine.RectTransform"}, {"sizeDelta", {400, height}}}},
                {"components", {{{"type", "Game.HeroStarSkill"}}}}};
        };
        Engine::GameObject* reached = Template(style("Style", 100));
        Engine::GameObject* grey = Template(style("StyleGrey", 100));
        // Styles 0 and 1 exist; the second display-only skill asks for style 2.
        Engine::GameObject* node = Template({{"name", "Node"},
            {"transform", {{"type", "Engine.RectTransform"}, {"sizeDelta", {400, 80}}}},
            {"components", {{{"type", "Engine.Animator"}, {"controller", "Anim/Node"}},
                               {{"type", "Game.HeroStarSkillNode"}, {"styleNode", {{"ref", "StyleNode"}}}}}},
            {"children", {{{"name", "StyleNode"}, {"transform", {{"type", "Engine.RectTransform"}}}}}}});
        auto* proto = node->GetComponent<HeroStarSkillNode>();
        // Two slots share one template, so indexes 0 and 1 are valid and 2 is out of range. The
        // lit and grey templates differ in name, which is how the tests tell an earned skill from
        // one still to earn.
        proto->stylePrefabs = {reached, reached};
        proto->styleGreyPrefabs = {grey, grey};

        Engine::GameObject* listObj = Engine::GameObject::Create("List");
        listObj->AddComponent<Engine::RectTransform>()->SetSizeDelta({400.0f, 300.0f});
        Engine::GameObject* contentObj = Engine::GameObject::Create("Content");
        auto* content = contentObj->AddComponent<Engine::RectTransform>();
        contentObj->transform()->SetParent(listObj->transform(), false);
        // Content is stretched across the list and pinned to its top edge with the pivot there, so
        // extra height grows downwards and entries sit at negative y.
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        auto* scroll = listObj->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        // The list object is its own viewport, so its height of 300 is the visible height in the
        // position formula.
        scroll->viewport = dynamic_cast<Engine::RectTransform*>(listObj->transform());
        view = listObj->AddComponent<HeroStarSkillView>();
        view->skillList = scroll;
        view->skillCompPrefab = node;
    }
    void TearDown() override
    {
        // Templates are released while the engine is still up. Left in the member, they would be
        // destroyed with the fixture, after the engine's teardown.
        tmpls.clear();
        EngineTest::TearDown();
    }

    // Builds a template from JSON and keeps it in tmpls. The returned pointer stays valid while
    // the vector grows, because only the owning pointers move, not the objects.
    Engine::GameObject* Template(const Json& doc)
    {
        Engine::Serializer::BuildTemplate(doc, [&](std::unique_ptr<Engine::GameObject> t) { tmpls.push_back(std::move(t)); });
        return tmpls.back().get();
    }
    void Own(int star)
    {
        MgrPlayer& players = *MgrPlayer::getInstance();
        // Only the first call opens the hero; later calls just change its star. An open list is
        // not refreshed here, so Show has to follow.
        if (players.GetPlayerData(1) == nullptr) {
            players.OpenPlayer(MgrPlayer::CreatePlayerData(1));
        }
        players.GetPlayerData(1)->star = star;
    }
    static float Height(const HeroStarSkillNode* node)
    {
        return dynamic_cast<const Engine::RectTransform*>(node->transform())->sizeDelta().y;
    }
    // The running height just after entry `index`.
    float HeightThrough(size_t index) const
    {
        float s = 0.0f;
        for (size_t i = 0; i <= index; ++i) {
            s += Height(view->starSkills()[i].get());
        }
        return s;
    }
    std::vector<std::string> Styles() const
    {
        std::vector<std::string> out;
        for (const auto& node : view->starSkills()) {
            // An entry whose style could not be made is listed as "-", so it keeps its place in
            // the comparison.
            out.push_back(node->styleObj() != nullptr ? node->styleObj()->name() : "-");
        }
        return out;
    }
    float Position() const { return view->skillList->verticalNormalizedPosition(); }

    HeroStarSkillView* view = nullptr;
    std::vector<std::unique_ptr<Engine::GameObject>> tmpls;
};

TEST_F(HeroStarSkillViewTest, TheListStartsWhereTheFirstSkillToEarnEndsAtTheBottom)
{
    // At star 1 the first step to earn (2) would end below the bottom even at the top: the
    // position stays at the top.
    Own(1);
    view->Show(1);
    EXPECT_FLOAT_EQ(view->showInitPos(), 1.0f);

    Own(3);
    view->Show(1);
    // Two display-only skills plus steps 2, 4 and 6 make five entries. At star 3 only step 2 is
    // earned, so the last two are grey.
    ASSERT_EQ(view->starSkills().size(), 5u);
    EXPECT_EQ(Styles(), (std::vector<std::string>{"Style(Clone)", "-", "Style(Clone)", "StyleGrey(Clone)",
                            "StyleGrey(Clone)"}));
    EXPECT_TRUE(log.Contains("HeroStarSkillNode style 2 grey False not exist"));
    // Stacked from the top; the list's height is the entries' sum.
    const auto* third = dynamic_cast<const Engine::RectTransform*>(view->starSkills()[2]->transform());
    // An entry is placed by its centre, hence the two heights above it plus half of its own.
    EXPECT_FLOAT_EQ(third->anchoredPosition().y, -HeightThrough(1) - Height(view->starSkills()[2].get()) / 2.0f);
    const float s = HeightThrough(4);
    EXPECT_FLOAT_EQ(view->skillList->content->sizeDelta().y, s);
    // Entry 3 is step 4, the first still to earn. The position is the height below its end divided
    // by the height that can scroll. With five entries of 100 each it would be (500 - 400) / (500
    // - 300) = 0.5.
    const float expected = (s - HeightThrough(3)) / (s - 300.0f);
    EXPECT_FLOAT_EQ(view->showInitPos(), expected);
    EXPECT_NEAR(Position(), expected, 1e-4f);

    // A list no taller than its view starts at its top.
    view->skillList->viewport->SetSizeDelta({400.0f, 2000.0f});
    // With a view 2000 high nothing is left to scroll and the divisor would not be positive, so
    // the formula cannot apply.
    view->Show(1);
    EXPECT_FLOAT_EQ(view->showInitPos(), 1.0f);
}

TEST_F(HeroStarSkillViewTest, AnUpgradeScrollsToTheNewSkillHighlightsItAndScrollsOn)
{
    Own(3);
    // Starting from the top means that the position read below was reached by the first scroll.
    view->skillList->SetVerticalNormalizedPosition(1.0f);
    view->DoShowUpgrade(1, 3);
    const float before = view->showInitPos();
    // The star changes only after DoShowUpgrade has laid out the list for star 3, so showInitPos
    // read above is still the old place.
    MgrPlayer::getInstance()->GetPlayerData(1)->star = 4;
    // First it scrolls to where star 3 left off.
    Seconds(0.3);
    EXPECT_TRUE(view->isUpdating());
    EXPECT_NEAR(Position(), before, 1e-4f);
    Frames(2);
    // Then step 4 is lit and highlighted.
    const HeroStarSkillNode* step4 = view->starSkills()[3].get();
    EXPECT_EQ(step4->styleObj()->name(), "Style(Clone)");
    EXPECT_TRUE(step4->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        HeroStarSkillNode::HighlightState));
    // The highlight's end starts the scroll to where step 6 ends at the bottom.
    Seconds(1.5);
    EXPECT_FALSE(view->isUpdating());
    // Step 6 is the last entry, so no height lies below its end and the position is 0.
    EXPECT_FLOAT_EQ(view->showInitPos(), 0.0f);
    EXPECT_NEAR(Position(), view->showInitPos(), 1e-4f);
}

TEST_F(HeroStarSkillViewTest, TheSuperStarHintPulsesUntilItHasBeenReadOnce)
{
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* content = Template({{"name", "HintString"}, {"components", {{{"type", "Game.HintString"}}}}});
    const auto makeButton = [&] {
        Engine::GameObject* obj = Engine::GameObject::Create("Hint");
        // The button stays inactive until its animator, prefab and rect are set, and is switched
        // on last.
        obj->SetActive(false);
        obj->AddComponent<Engine::RectTransform>();
        obj->transform()->SetParent(canvas->transform(), false);
        obj->AddComponent<Engine::Animator>()->SetController(
            Engine::Resources::Load<Engine::AnimatorController>("Anim/Hint"));
        auto* hint = obj->AddComponent<HeroStarSkillHint>();
        hint->hintStringPrefab = content;
        hint->hintRect = dynamic_cast<Engine::RectTransform*>(obj->transform());
        obj->SetActive(true);
        return hint;
    };
    const auto pulsing = [](const HeroStarSkillHint* hint) { return hint->GetComponent<Engine::Animator>()->GetBool("needHint"); };
    HeroStarSkillHint* hint = makeButton();
    EXPECT_TRUE(pulsing(hint));
    hint->DoHint();
    EXPECT_FALSE(pulsing(hint));
    // A newly made button does not pulse either, so the fact that the hint was read is kept
    // outside the component.
    EXPECT_FALSE(pulsing(makeButton()));
}

} // namespace
