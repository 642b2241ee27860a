/*
 * Exercises the older skill panel, which opens on a mission parameter, scrolls its content in,
 * grants the skill of the clicked card, sets another parameter and destroys itself. The offer
 * table has four skills of equal weight for two cards, and the hero filter decides which of them
 * may be drawn. Unlike the screens in the other choice tests, this panel does not lock the squad.
 * Tests watch the squad's skill count and look the panel up by name to see whether it still
 * exists.
 */
#include "battle/choice/older/SkillSelect.h"
#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/ProgressionTables.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

#include <cmath>
#include <string>

namespace {

// Skills A, B, C for the squad and H2 bound to hero 2; the panel opens on mission parameter 1 = 1
// and sets parameter 2 to 5 when a card is picked.
class OlderSkillSelectTest : public TestSupport::EngineTest {
protected:
    // The assets are written before UseAssets names their folder. The fixed seed and the lack of
    // an active generator keep the draws repeatable.
    void SetUp() override
    {
        EngineTest::SetUp();
        const auto root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        for (const std::string name : {"A", "B", "C"}) {
            TestSupport::WriteAsset(root, "Skills/" + name + ".asset",
                R"({"type":"Skill.SkillTemplate","skillName":")" + name + R"(","skillIcon":3})");
        }
        TestSupport::WriteAsset(root, "Skills/H2.asset",
            R"({"type":"Skill.SkillTemplate","skillName":"H2","skillIcon":4,"playerTmplId":2})");
        TestSupport::WriteAsset(root, "Offers/Old.json", R"({"skills":[{"weight":10,"skillPath":"Skills/A"},
            {"weight":10,"skillPath":"Skills/B"},{"weight":10,"skillPath":"Skills/C"},{"weight":10,"skillPath":"Skills/H2"}]})");
        UseAssets(root);
        Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
        run.SetActiveRand(nullptr);
        run.rand->SetRandSeed(321);
        // A parameter 1 left at 1 would open the panel as soon as it is made.
        Mission::MissionManager::getInstance()->Clear();
        squad = TestSupport::MakeBattleSquad(2, 100);
        Frames(1);
    }

    // Filter -1 offers the skills of all heroes, 2 only those bound to hero 2. The object is
    // inactive while it is put together, so the panel first runs with its view and cards in place.
    // Content of 300 in a viewport of 100 leaves the scroll something to move.
    SkillSelect* MakePicker(int filter)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("OldPicker");
        obj->SetActive(false);
        obj->AddComponent<Engine::CanvasGroup>();
        SkillSelect* picker = obj->AddComponent<SkillSelect>();
        picker->skillRandomConfigPath = "Offers/Old";
        picker->showMissionParam = 1;
        picker->showMissionParamValue = 1;
        picker->closeSetMissionParam.config = {{2, 5}};
        picker->skillPlayerFilter = filter;
        Engine::GameObject* view = Engine::GameObject::Create("View");
        view->transform()->SetParent(obj->transform(), false);
        Engine::ScrollRect* scroll = view->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* content = Engine::GameObject::Create("Content");
        content->transform()->SetParent(view->transform(), false);
        scroll->viewport = view->AddComponent<Engine::RectTransform>();
        scroll->content = content->AddComponent<Engine::RectTransform>();
        scroll->viewport->SetSizeDelta(Engine::Vector2(100.0f, 100.0f));
        scroll->content->SetSizeDelta(Engine::Vector2(100.0f, 300.0f));
        picker->scrollView = scroll;
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* card = Engine::GameObject::Create("Card" + std::to_string(i));
            card->transform()->SetParent(obj->transform(), false);
            picker->skillComps.emplace_back(card->AddComponent<SkillComponent>());
        }
        obj->SetActive(true);
        return picker;
    }

    PlayerController* squad = nullptr;
};

// Checks one panel from closed to destroyed, including where the scroll stands one second after
// the parameter was set.
TEST_F(OlderSkillSelectTest, OpensOnItsParameterScrollsInAndGrantsThePickWithoutTheLock)
{
    SkillSelect* picker = MakePicker(-1);
    Frames(2);
    EXPECT_FALSE(picker->isShown());
    Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
    Frames(1);
    ASSERT_TRUE(picker->isShown());
    const std::string first = picker->skillComps[0]->showSkill->skillPath;
    EXPECT_NE(first, picker->skillComps[1]->showSkill->skillPath);
    Frames(1);
    // The condition still holds in the next frame, but it must not draw again and swap the cards
    // under the player.
    EXPECT_EQ(picker->skillComps[0]->showSkill->skillPath, first); // drawn once

    const Engine::RectTransform& content = *picker->scrollView->content;
    const float start = -150.0f; // the content's lower edge, centred on the viewport
    const float end = 100.0f - 300.0f;
    // Two frames of 1/60 second have already run, so this brings the total to one second.
    Seconds(1.0 - 2.0 / 60.0);
    const float t = (content.offsetMin().y - start) / (end - start);
    // The lower edge travels from -150 to 100 - 300 = -200 on a sine curve. At sin(45 degrees),
    // about 0.707, it stands near -150 - 0.707 * 50 = -185.4; the tolerance of 0.02 is one unit of
    // height.
    EXPECT_NEAR(t, std::sin(3.14159265f / 4.0f), 0.02f);
    // The scroll moves both edges together; moving just one would stretch the content.
    EXPECT_NEAR(content.offsetMax().y - content.offsetMin().y, 300.0f, 0.01f);

    const size_t before = PlayerManager::getInstance()->skills().size();
    picker->skillComps[1]->OnClick();
    EXPECT_EQ(PlayerManager::getInstance()->skills().size(), before + 1);
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(2), 5);
    EXPECT_FALSE(squad->IsGameLocked());
    Frames(1);
    EXPECT_EQ(Engine::GameObject::Find("OldPicker"), nullptr);
}

// With a hero filter the parameter does not open the panel, so the test calls ShowSkillSelect
// itself. H2 is the only one of the four offers that fits hero 2, so the second card stays without
// a skill instead of taking one from another hero.
TEST_F(OlderSkillSelectTest, AHeroFilterKeepsItShutAndDrawsOnlyThatHero)
{
    SkillSelect* picker = MakePicker(2);
    Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
    Frames(3);
    EXPECT_FALSE(picker->isShown());
    picker->ShowSkillSelect();
    ASSERT_NE(picker->skillComps[0]->showSkill, nullptr);
    EXPECT_EQ(picker->skillComps[0]->showSkill->playerTmplId, 2);
    EXPECT_EQ(picker->skillComps[1]->showSkill, nullptr);
}

// A select sound keeps the panel alive after the pick, which leaves time for further clicks on the
// same offer.
TEST_F(OlderSkillSelectTest, OneOfferGivesOneSkillWhileTheSelectSoundPlays)
{
    SkillSelect* picker = MakePicker(-1);
    const auto clip = Engine::AudioClip::Create("Select", 1.0f);
    auto* sound = picker->gameObject()->AddComponent<Engine::AudioSource>();
    sound->clip = clip.get();
    picker->selectAudio = sound;
    Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
    Frames(1);
    ASSERT_TRUE(picker->isShown());

    const size_t before = PlayerManager::getInstance()->skills().size();
    picker->skillComps[0]->OnClick();
    Frames(1);
    ASSERT_NE(Engine::GameObject::Find("OldPicker"), nullptr) << "the panel lives while the sound plays";
    EXPECT_FALSE(picker->GetComponent<Engine::CanvasGroup>()->interactable);
    // Tries a second pick in two ways, through the other card and directly on the panel, since a
    // disabled canvas group alone would not stop a direct call.
    picker->skillComps[1]->OnClick();
    picker->OnSelectSkill(picker->skillComps[1]->showSkill);
    EXPECT_EQ(PlayerManager::getInstance()->skills().size(), before + 1);
    // Runs past the end of the one second clip, after which the panel goes.
    Seconds(1.1);
    EXPECT_EQ(Engine::GameObject::Find("OldPicker"), nullptr);
}

} // namespace
