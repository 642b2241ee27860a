#include "battle/choice/SkillSelect.h"
#include "battle/stage/RoomScene.h"
#include "enemy/attack/EnemyAttack.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/squad/PlayerController.h"
#include "support/EngineTest.h"

namespace {

class EnemyDemoRoomTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
    }

    static int SquadHp()
    {
        int hp = 0;
        for (const auto& hero : PlayerController::getInstance()->activePlayers) {
            if (const Game::PlayerCtrl* ctrl = hero ? hero->GetComponent<Game::PlayerCtrl>() : nullptr) {
                hp += ctrl->logic.info->hp;
            }
        }
        return hp;
    }
};

// The first room of the demo chapter with the squad standing still: its walkers close in, hit
// the heroes and fall to the lead hero's gun; its snipers stay out of that gun's reach and shoot.
TEST_F(EnemyDemoRoomTest, MonstersOfTheFirstRoomSpawnCloseInAttackAndCountDownAsTheyDie)
{
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    run.ResetRunState(1, 0);
    run.initEnd = nullptr;
    run.missionRandSeed = 4242;
    run.rand->SetRandSeed(4242);
    Game::RoomScene::RoomSceneConfigPath = "Stages/Chapter1/Stage1";
    Engine::SceneManager::LoadScene("ChapterBattle");
    Frames(2);
    ASSERT_NE(PlayerController::getInstance(), nullptr);
    const int hpAtStart = SquadHp();
    ASSERT_GT(hpAtStart, 0);
    Seconds(8.0);
    EnemyController* registry = EnemyController::getInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(log.Count("EnemyAttack kill"), 3);
    EXPECT_EQ(log.Count("Walker(Clone) by player1"), 3);
    EXPECT_LT(SquadHp(), hpAtStart);
    const Engine::Vector3 squad = PlayerController::getInstance()->activePlayers.front()->transform()->position();
    // Only the first room's spawners released; the later rooms wait for their turn.
    const std::vector<EnemyAttack*> left = Engine::FindObjectsOfType<EnemyAttack>();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(registry->enemyAmountActive(), 2);
    for (EnemyAttack* brain : left) {
        const float d = Engine::Math::Distance(brain->rootObj()->transform()->position(), squad);
        EXPECT_LE(d, brain->attackRadis) << brain->rootObj()->name();
        EXPECT_GT(d, 8.0f) << brain->rootObj()->name();
    }

    // Hits from the lead hero, as its bullets deal them: the room counts down to 0.
    Engine::GameObject* lead = PlayerController::getInstance()->activePlayers.front().get();
    for (EnemyAttack* brain : left) {
        EnemyController::OnEnemyDamage(brain->rootObj(), 10000.0f, 0, 0, lead);
    }
    EXPECT_EQ(registry->enemyAmountActive(), 0);
    EXPECT_EQ(log.Count("EnemyAttack kill"), 3); // the death clips play first
    // The cleared room lets the squad on, and entering the next room offers the skill choice,
    // which holds the battle until a card is picked.
    bool offered = false;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        Game::SkillSelect* choice = Engine::FindObjectOfType<Game::SkillSelect>();
        if (choice != nullptr && choice->isShow()) {
            offered = true;
            choice->skillComps[0]->OnClick();
        }
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(log.Count("Sniper(Clone) by player1"), 2);
    EXPECT_TRUE(log.Contains("Room 2 active"));
}

} // namespace
