/*
 * Loads a demo battle stage and plays its console and gene screens as a player would: a mission
 * parameter opens the screen, 904 or 902, and button presses found by scene path do the rest. Both
 * tests wait 0.4 seconds for the condition to be checked, and both expect the squad to be locked
 * until the screen is closed.
 */
#include "battle/choice/SkillJYYJCollect.h"
#include "battle/choice/SkillSelectCaozuotai.h"
#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/MgrChapter.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

#include <string>

using namespace Game;

namespace {

// The demo battle scene's console and gene screens, opened by the parameters their drops set.
class ChoiceSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::LoadBattleStage(MgrChapter::GuideChapterId, "Stages/Chapter10000/Stage1", 77);
        Frames(3);
    }

    // Gives false if the object is not found, has no button or refuses the click. Find does not
    // return a hidden screen, so a true result also means that the button was there to press.
    static bool Press(const std::string& path)
    {
        Engine::GameObject* obj = Engine::GameObject::Find(path);
        Engine::Button* button = obj != nullptr ? obj->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    static bool Locked() { return PlayerController::getInstance()->IsGameLocked(); }
};

// Closing is what grants the skill drawn by BtnRand.
TEST_F(ChoiceSceneTest, TheConsoleScreenDrawsAndGrantsThroughItsButtons)
{
    EXPECT_EQ(Engine::GameObject::Find("Canvas/SkillSelectCaozuotai"), nullptr);  // hidden until triggered
    Mission::MissionManager::getInstance()->SetMissionParam(904, 1);
    Seconds(0.4);
    auto* console = Engine::FindObjectOfType<SkillSelectCaozuotai>();
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(console->isShow());
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Press("Canvas/SkillSelectCaozuotai/BtnRand"));
    ASSERT_TRUE(console->rdResultSkill().has_value());
    EXPECT_EQ(console->randResult->showSkill, console->rdResultSkill()->skill);
    EXPECT_TRUE(Engine::GameObject::Find("Canvas/SkillSelectCaozuotai/Reroll") != nullptr);
    // Taken before the screen closes, to be compared with the last skill the squad holds.
    const std::shared_ptr<Skill::Skill> drawn = console->rdResultSkill()->skill;
    EXPECT_TRUE(Press("Canvas/SkillSelectCaozuotai/BtnClose"));
    EXPECT_FALSE(Locked());
    EXPECT_EQ(PlayerManager::getInstance()->skills().back(), drawn);
}

// Leaves by the close button without paying, which must hide the screen and lift the lock.
TEST_F(ChoiceSceneTest, TheGeneScreenOffersItsPriceAndCanBeLeft)
{
    Mission::MissionManager::getInstance()->SetMissionParam(902, 1);
    Seconds(0.4);
    auto* gene = Engine::FindObjectOfType<SkillJYYJCollect>();
    ASSERT_NE(gene, nullptr);
    ASSERT_TRUE(gene->isShow());
    EXPECT_TRUE(Locked());
    EXPECT_NE(Engine::GameObject::Find("Canvas/SkillJYYJCollect/Price"), nullptr);
    EXPECT_TRUE(Press("Canvas/SkillJYYJCollect/BtnClose"));
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(gene->isShow());
}

} // namespace
