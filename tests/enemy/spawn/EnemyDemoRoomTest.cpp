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

// The first room of the demo chapter with the squad standing still: its monsters enter, close in
// and hit the heroes through their damage entry.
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
    Seconds(25.0);
    EnemyController* registry = EnemyController::getInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->enemyAmountTotal, 5);
    EXPECT_EQ(registry->enemyAmountActive(), 5);
    EXPECT_LT(SquadHp(), hpAtStart);
    // They came out of the room to the squad, each within its attack reach.
    const Engine::Vector3 squad = PlayerController::getInstance()->activePlayers.front()->transform()->position();
    for (EnemyAttack* brain : Engine::FindObjectsOfType<EnemyAttack>()) {
        EXPECT_LE(Engine::Math::Distance(brain->rootObj()->transform()->position(), squad), brain->attackRadis + 0.5f)
            << brain->rootObj()->name();
    }

    // Hits from the lead hero, as its bullets will deal them: the room counts down to 0.
    Engine::GameObject* lead = PlayerController::getInstance()->activePlayers.front().get();
    for (EnemyAttack* brain : Engine::FindObjectsOfType<EnemyAttack>()) {
        EnemyController::OnEnemyDamage(brain->rootObj(), 10000.0f, 0, 0, lead);
    }
    EXPECT_EQ(registry->enemyAmountActive(), 0);
    EXPECT_EQ(registry->enemyAmountLeft, 0);
    EXPECT_EQ(log.Count("EnemyAttack kill"), 0); // the death clips play first
    // The cleared room lets the squad on, and entering the next room offers the skill choice,
    // which holds the battle until a card is picked.
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        Game::SkillSelect* choice = Engine::FindObjectOfType<Game::SkillSelect>();
        if (choice != nullptr && choice->isShow()) {
            choice->skillComps[0]->OnClick();
        }
    }
    EXPECT_EQ(log.Count("EnemyAttack kill"), 5);
    EXPECT_TRUE(log.Contains("by player1"));
    EXPECT_TRUE(Engine::FindObjectsOfType<EnemyAttack>().empty());
}

} // namespace
