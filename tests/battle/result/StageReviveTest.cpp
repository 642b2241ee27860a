/*
 * Once the whole squad has fallen, a view offers a revive, locks the battle and counts down from
 * five. Each test kills the heroes through OnPlayerDamage, opens the view and lets the offer end,
 * either by DoRevive or by the count running out. Both ways raise run.reviveCount and release the
 * lock, and DoRevive also brings heroes back. The count of revives and the lock live in the run
 * and the squad, so they can still be checked when the view is gone.
 */
#include "account/MgrPlayer.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/result/StageRevive.h"
#include "battle/result/StageShopDiamond.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "support/CommitQueue.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"
#include "hero/buff/PlayerBuffs.h"

#include <set>

using namespace Game;

namespace {

class StageReviveTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        run.reviveCount = 0;
        run.missionCount = 2;
        squad = TestSupport::MakeBattleSquad(3, 100);
        Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        TestSupport::MakeMainCanvas();
        Frames(1);
    }

    // The lock and the full count are in place as soon as this returns, with no frame run. The
    // view sits directly under the main canvas, where the tests look it up by its name with
    // "(Clone)" added.
    StageRevive* Open()
    {
        const Engine::GameObject* tmpl = Engine::Resources::LoadTemplate("Stage/StageRevive");
        Engine::GameObject* view = MainCanvas::GameInstantiate(tmpl, MainCanvas::getInstance()->transform());
        return view->GetComponent<StageRevive>();
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

TEST_F(StageReviveTest, TheCountdownRunsOnRealTimeAndTheShopRestartsIt)
{
    // A copy, because heroes leave activePlayers as they die and the loop must not walk a list
    // that shrinks under it.
    const auto heroes = squad->activePlayers;
    for (const auto& hero : heroes) {
        PlayerController::OnPlayerDamage(hero.get(), 100000.0f, 100000, 0);
    }
    StageRevive* revive = Open();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_EQ(revive->timeLeft(), 5);
    Seconds(0.55);
    // Part seconds are cut off, not rounded up: 5 - 0.55 = 4.45 reads as 4.
    EXPECT_EQ(revive->timeLeft(), 4);

    // The shop holds the count; closing it starts again from full.
    revive->OnClickDiamond();
    EXPECT_TRUE(revive->isTimeStop());
    Seconds(3.0);
    // Had the count gone on behind the shop, 4.45 - 3 = 1.45 would read as 1.
    EXPECT_EQ(revive->timeLeft(), 4);
    Engine::GameObject* shop = MainCanvas::getInstance()->transform()->Find("StageShopDiamond(Clone)") != nullptr
        ? MainCanvas::getInstance()->transform()->Find("StageShopDiamond(Clone)")->gameObject()
        : nullptr;
    ASSERT_NE(shop, nullptr);
    shop->GetComponent<StageShopDiamond>()->DoClose();
    EXPECT_FALSE(revive->isTimeStop());
    Seconds(4.9);
    // 5 - 4.9 = 0.1 reads as 0 while the offer is still open. Resuming from 4.45 would have used
    // up the time by now and spent the revive.
    EXPECT_EQ(revive->timeLeft(), 0);
    EXPECT_EQ(run.reviveCount, 0);

    // Past five counted seconds the offer declines itself: the revive is spent.
    Seconds(0.3);
    EXPECT_EQ(run.reviveCount, 1);
    EXPECT_FALSE(squad->IsGameLocked());
    // The view is looked for one frame later, which gives its destruction time to take effect.
    Frames(1);
    EXPECT_EQ(MainCanvas::getInstance()->transform()->Find("StageRevive(Clone)"), nullptr);
}

TEST_F(StageReviveTest, APaidReviveBringsBackTheOwnedTeamWithFullHealth)
{
    const auto heroes = squad->activePlayers;
    for (const auto& hero : heroes) {
        PlayerController::OnPlayerDamage(hero.get(), 100000.0f, 100000, 0);
    }
    ASSERT_TRUE(squad->activePlayers.empty());
    // Held before DoRevive so that the commit it makes stays in the queue and can be read below.
    TestSupport::HoldCommits();
    StageRevive* revive = Open();
    revive->DoRevive();
    std::set<int> owned;
    for (int id = 1; id <= 3; ++id) {
        if (MgrPlayer::getInstance()->GetPlayerData(id) != nullptr) {
            owned.insert(id);
        }
    }
    // Two empty sets would compare equal, so without this the check of who came back could pass
    // with nobody revived.
    ASSERT_FALSE(owned.empty());
    std::set<int> back;
    for (const auto& hero : squad->activePlayers) {
        const PlayerInfo& info = *hero->GetComponent<PlayerCtrl>()->logic.info;
        EXPECT_EQ(info.hp, info.GetMaxHp()) << info.tmplId;
        // The roster keeps template n at index n - 1. Comparing addresses proves that the revived
        // body uses the roster's own PlayerInfo and not a copy.
        EXPECT_EQ(PlayerManager::getInstance()->GetPlayers()[static_cast<size_t>(info.tmplId - 1)].get(), &info);
        back.insert(info.tmplId);
    }
    EXPECT_EQ(back, owned);
    EXPECT_EQ(run.reviveCount, 1);
    // Takes the value of missionCount, which SetUp made 2.
    EXPECT_EQ(run.reviveMissionCount, 2);
    EXPECT_FALSE(squad->IsGameLocked());
    const auto commits = TestSupport::QueuedCommitActions();
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back()["funcName"], "Chapter_Revive");
}

TEST_F(StageReviveTest, RevivedHeroesKeepTheirBuffsTemplatesAfterTheViewIsGone)
{
    for (const auto& hero : std::vector(squad->activePlayers)) {
        PlayerController::OnPlayerDamage(hero.get(), 100000.0f, 100000, 0);
    }
    StageRevive* revive = Open();
    Skill::BuffTmplData damage;
    damage.buffStyle.buffType = Skill::BuffTypeDef::Type_Damage;
    damage.value = 1.5f;
    // The same template twice: both must arrive as separate buffs, so the count below is 2 for
    // each hero.
    revive->reviveBuffs.assign(2, damage);
    revive->DoRevive();
    Frames(2);
    // The templates were handed over from the view's own reviveBuffs. With the view gone, a buff
    // that still pointed into that list would read freed memory in the loop below.
    ASSERT_EQ(Engine::FindObjectOfType<StageRevive>(), nullptr);
    ASSERT_FALSE(squad->activePlayers.empty());
    for (const auto& hero : squad->activePlayers) {
        const PlayerInfo& info = *hero->GetComponent<PlayerCtrl>()->logic.info;
        int read = 0;
        for (const auto& [id, bf] : info.buffs->GetBuffMap()) {
            // Heroes may carry other buffs, so only those of the type added here are counted.
            if (bf->getBuffTmpl().type() == Skill::BuffTypeDef::Type_Damage) {
                EXPECT_FLOAT_EQ(bf->getBuffTmpl().value, 1.5f);
                ++read;
            }
        }
        EXPECT_EQ(read, 2) << info.tmplId;
    }
}

} // namespace
