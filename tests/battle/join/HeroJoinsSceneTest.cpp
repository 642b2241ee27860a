#include "battle/choice/SkillCollect.h"
#include "battle/choice/SkillSelect.h"
#include "battle/join/HeroRevive.h"
#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "engine/ui/UiDriver.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/move/PlayerRun.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "support/CommitQueue.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

#include <algorithm>

using namespace Game;

namespace {

// The demo scene of the joins: two recruits by the camp draw the run's two heroes; the squad
// reaching the camp triggers them and their effects. Hero 2 has fallen on the way, so one recruit
// brings it back with the revive screen and the other, drawing hero 1 who still fights, opens an
// offer of hero 1's skills.
class HeroJoinsSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::StartDemoRoomRun(11);
        TestSupport::HoldCommits();
        Engine::SceneManager::LoadScene("HeroJoins");
        TestSupport::AddDemoSquad({1, 2});
        Frames(1);
    }

    static Engine::GameObject* Body(int heroId) { return TestSupport::HeroBody(heroId); }
    static int Param(int key) { return Mission::MissionManager::getInstance()->GetMissionParam(key); }
};

TEST_F(HeroJoinsSceneTest, AtTheCampTheFallenHeroComesBackAndTheFightingOneGetsAnOffer)
{
    Seconds(0.2);
    ASSERT_TRUE(log.Contains("waits with hero 1"));
    ASSERT_TRUE(log.Contains("waits with hero 2"));
    ASSERT_NE(Body(2), nullptr);
    PlayerController::OnPlayerDamage(Body(2), 1e6f, 0, 0);
    Frames(1);
    ASSERT_EQ(Body(2), nullptr);
    Engine::GameObject* hero = Body(1);
    hero->GetComponent<PlayerRun>()->SetEnabled(false);
    hero->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, 8.0f));
    Seconds(0.6);

    EXPECT_TRUE(log.Contains("MissionTrigger Camp triggered"));
    EXPECT_TRUE(log.Contains("MissionRandJoin hero 2 comes back"));
    EXPECT_TRUE(log.Contains("HeroRevive shows hero 2"));
    EXPECT_EQ(Param(23), 1);
    ASSERT_NE(Body(2), nullptr);
    const PlayerInfo& back = *Body(2)->GetComponent<PlayerCtrl>()->logic.info;
    EXPECT_EQ(back.hp, back.GetMaxHp());
    EXPECT_EQ(Param(21), 1);
    EXPECT_EQ(Param(22), 0);
    EXPECT_EQ(log.Count("SkillSelect offers Skills/DemoHero1"), 3);
    EXPECT_EQ(log.Count("SkillSelect offers Skills/DemoHero2"), 0);
    EXPECT_TRUE(log.Contains("MissionRandJoinEffect plays the new skill effect of hero 1"));
    EXPECT_TRUE(log.Contains("MissionRandJoinEffect plays the join effect of hero 2"));
}

// Behind the squad's start a stone grants a skill drawn from the team-wide offers at once; its
// screen only shows what was won, and closing it lets the battle go on.
TEST_F(HeroJoinsSceneTest, TheStoneBehindTheStartGrantsADrawnSkillAtOnceAndItsScreenOnlyShowsIt)
{
    Seconds(0.2);
    Engine::GameObject* hero = Body(1);
    ASSERT_NE(hero, nullptr);
    hero->GetComponent<PlayerRun>()->SetEnabled(false);
    hero->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -6.0f));
    Seconds(0.6);
    EXPECT_TRUE(log.Contains("MissionTrigger Stone triggered"));
    EXPECT_EQ(Param(31), 1);
    EXPECT_TRUE(log.Contains("rand result playerId 0"));
    Engine::GameObject* screen = Engine::GameObject::Find("Canvas/SkillCollect");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->activeInHierarchy());
    EXPECT_TRUE(PlayerController::getInstance()->IsGameLocked());
    // Granted before the player closes the screen.
    const SkillCollect* collect = screen->GetComponent<SkillCollect>();
    ASSERT_TRUE(collect->skillResult.has_value());
    const std::vector<PlayerManager::SkillPtr>& held = PlayerManager::getInstance()->skills();
    EXPECT_NE(std::find(held.begin(), held.end(), collect->skillResult->skill), held.end());
    ASSERT_TRUE(Engine::UiDriver::Click("Canvas/SkillCollect/BtnClose"));
    Frames(2);
    EXPECT_FALSE(PlayerController::getInstance()->IsGameLocked());
    EXPECT_EQ(Engine::GameObject::Find("Canvas/SkillCollect"), nullptr);
}

} // namespace
