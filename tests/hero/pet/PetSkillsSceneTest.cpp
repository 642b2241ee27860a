#include "app/InputScript.h"
#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "progression/ExtraDropInstance.h"
#include "support/CommitQueue.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <string>

using namespace Game;

namespace {

// The demo scene of the pet skills, on the saved squad of heroes 3 and 4 and played with its own
// input script: three skill offers at the start give hero 4 its pet skills one by one, walkers
// come at the squad, and after the fight a card draw deals an equipment piece, hero souls and
// aether from a drop table of its own.
class PetSkillsSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TestSupport::CopyFixtureSave("PetSquad", saveDir());
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::StartDemoRoomRun(11);
        GameLogicGlobal::getInstance()->lootDrops.clear();
        TestSupport::HoldCommits();
    }

    // The script's frames as the host plays them: touches before a frame, presses and waits
    // after it.
    void Play(const std::string& scriptName, long frames)
    {
        std::string error;
        std::optional<App::InputScript> script =
            App::InputScript::Load((TestSupport::DemoAssetsPath() / "Input" / scriptName).string(), error);
        ASSERT_TRUE(script.has_value()) << error;
        for (long frame = 1; frame <= frames; ++frame) {
            script->BeforeFrame(frame);
            Frames(1);
            ASSERT_TRUE(script->AfterFrame(frame)) << script->error();
        }
        EXPECT_TRUE(script->finished());
    }
};

TEST_F(PetSkillsSceneTest, TheOffersGiveHeroFourItsPetSkillsAndTheCardDrawShowsTheOtherFaces)
{
    Engine::SceneManager::LoadScene("PetSkills");
    Frames(1);
    ASSERT_EQ(PlayerController::getInstance()->activePlayers.size(), 2u);
    Play("PetSkills.json", 60 * 60);

    // The skills reach the pets only once picked: no pet line of theirs before the last pick.
    int lastPick = -1;
    for (const char* skill : {"Skills/DemoPetPack", "Skills/DemoPetVolley", "Skills/DemoPetFury"}) {
        const std::string picked = std::string("SkillSelect picked ") + skill;
        EXPECT_EQ(log.Count(picked), 1) << skill;
        lastPick = std::max(lastPick, log.IndexOf(picked));
    }
    const struct {
        const char* line;
        const char* what;
        bool afterPicks;
    } seen[] = {
        {"PetCtrl DemoPet(Clone) health 218 of 168, protected 1500 ms", "hero 3's born pet health and protection", false},
        {"LogicPetAttackBullet DemoPet(Clone) shot: fan 1, lanes 1, skill ratio 200, critical 1000", "hero 3's pet critical", false},
        {"PetFollow hero 4 keeps 2 of 2 pets", "the amount buff adds a follower", true},
        {"PetFollow hero 4 turns its formation of 2", "two followers turn round their formation", true},
        {"PetCtrl DemoPet(Clone) health 279 of 186, protected 2500 ms", "pet health and birth protection", true},
        {"LogicPetAttackBullet ThrownPet(Clone) shot: fan 3, lanes 2, skill ratio 450, critical 2000", "fan, lanes, ratio, critical", true},
        {"LogicPetAttackBullet DemoPet(Clone) shoots again in 450 ms", "the pet shoot speed", true},
        {"PetCtrl ThrownPet(Clone) death effects, pet damage", "hero 4's born death effects", false},
        {"CardEquip shows equipment 201 of quality 2", "the equipment face", false},
        {"CardHeroSoul shows 5 souls of hero 3", "the hero soul face", false},
        {"CardAether shows 40 aether", "the aether face", false},
        {"CardRand closed", "the draw closes", false},
    };
    for (const auto& s : seen) {
        const int at = log.IndexOf(s.line);
        EXPECT_GE(at, 0) << s.what;
        if (s.afterPicks) {
            EXPECT_GT(at, lastPick) << s.what;
        }
    }
    EXPECT_EQ(log.Count("CardRand deals 3 cards"), 1);
    EXPECT_EQ(log.Count("CardRand takes card"), 1);
    // The card taken reaches the run's loot; the other two do not.
    int taken = 0;
    for (const ExtraDropInstance& drop : GameLogicGlobal::getInstance()->lootDrops) {
        if (drop.type == ExtraDropInstance::Tp_Equip || drop.type == ExtraDropInstance::Tp_HeroSoul ||
            drop.type == ExtraDropInstance::Tp_Aether) {
            ++taken;
        }
    }
    EXPECT_EQ(taken, 1);
    for (const Engine::LogCapture::Line& line : log.lines()) {
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    }
}

} // namespace
