/*
 * Moves a run's rewards from the loot ledger into the player's account and checks what arrives.
 * DoGameDrop collects drops in lootDrops of the run singleton, CostDiamond draws on the diamonds
 * among them, and ApplyGameDrop credits what is left and empties the ledger. ApplyGameCommonDrop
 * credits a single reward directly and leaves the ledger alone. The results are read back through
 * the root, player, chapter and equipment singletons, and in places from the written save. The
 * last test turns to drop conditions, which depend on unlocked heroes and on the health of the
 * active squad.
 */
#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "hero/body/PlayerCtrl.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "progression/MgrEquipData.h"
#include "support/ContentTest.h"

#include <filesystem>

using Game::ExtraDropInstance;
using Game::ExtraDropMgr;

namespace {

class ExtraDropMgrRewardTest : public TestSupport::ContentTest {
protected:
    ExtraDropMgrRewardTest() : ContentTest("account") {}

    static Game::DataRoot& Root() { return *Game::MgrRoot::getInstance()->dataRoot; }
    static Game::GameLogicGlobal& Run() { return *Game::GameLogicGlobal::getInstance(); }
};

TEST_F(ExtraDropMgrRewardTest, RunLootOfEveryRewardTypeReachesTheAccount)
{
    // The stamp is taken before the clock moves, so two hours of regeneration are outstanding when
    // the 15 points arrive. The expected 35 is exactly 20 + 15, so those hours add no points, yet
    // the stamp must still move to the present.
    Root().acPoint = 20;
    Root().acPointTime = static_cast<int32_t>(clock->UnixSeconds());
    clock->Advance(2 * 3600);
    const ExtraDropInstance loot[] = {
        {ExtraDropInstance::Tp_Coin, 100, 0, 0},
        {ExtraDropInstance::Tp_Diamond, 30, 0, 0},
        {ExtraDropInstance::Tp_Equip, 1, 2, 0},
        {ExtraDropInstance::Tp_Equip, 77, 1, 0}, // no such equipment: nothing
        {ExtraDropInstance::Tp_HeroSoul, 2, 6, 0},
        {ExtraDropInstance::Tp_ChapterParam, 3, 1, 0},
        {ExtraDropInstance::Tp_Aether, 7, 0, 0},
        {ExtraDropInstance::Tp_FuncOpen, 33, 0, 0},
        {ExtraDropInstance::Tp_Iron, 9, 0, 0},
        {ExtraDropInstance::Tp_AcPoint, 15, 0, 0},
        {ExtraDropInstance::Tp_GameExp, 120, 0, 0},
        {ExtraDropInstance::Tp_BaoxiangKey, 1, 2, 0},
        {ExtraDropInstance::Tp_Coin, 5, 0, 0},
        {ExtraDropInstance::Tp_HeroSoul, 2, 1, 0},
        {ExtraDropInstance::Tp_EquipShopItem, 1, 1, 0}, // not an account reward
    };
    for (const ExtraDropInstance& drop : loot) {
        ExtraDropMgr::DoGameDrop(drop.type, drop.paramA, drop.paramB, drop.paramC);
    }
    // The 15 drops become 13 entries: 100 and 5 coins share one, and so do the 6 and 1 souls of
    // hero 2. The unknown equipment 77 and the shop item still take an entry each; they come to
    // nothing only when the ledger is applied.
    EXPECT_EQ(Run().lootDrops.size(), std::size(loot) - 2); // coin and hero 2's souls merged
    // This has to come before ApplyGameDrop: the 10 are taken from the 30 diamonds still in the
    // ledger, which leaves 20 to credit.
    ExtraDropMgr::CostDiamond(10);
    ExtraDropMgr::ApplyGameDrop();

    EXPECT_EQ(Root().coin, 105);
    EXPECT_EQ(Root().diamond, 20); // the 10 spent in the run are not credited
    EXPECT_EQ(Root().aether, 7);
    EXPECT_EQ(Root().iron, 9);
    EXPECT_EQ(Root().acPoint, 35); // above the maximum; regeneration settled first
    EXPECT_EQ(Root().acPointTime, static_cast<int32_t>(clock->UnixSeconds()));
    EXPECT_EQ(Root().level, 2);
    EXPECT_EQ(Root().exp, 20);
    EXPECT_TRUE(Game::MgrRoot::getInstance()->IsFuncOpend(33));
    EXPECT_EQ(Game::MgrPlayer::getInstance()->GetHeroSoul(2), 7);
    EXPECT_EQ(Game::MgrChapter::getInstance()->GetChapterParam(3), 1);
    EXPECT_EQ(Game::MgrEquipData::getInstance()->GetEquipQueueLength(), 1);
    const auto piece = Game::MgrEquipData::getInstance()->GetEquipData(1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->quality, 2);
    EXPECT_EQ(piece->level, 1);

    EXPECT_TRUE(Run().lootDrops.empty());
    EXPECT_EQ(Run().diamondUsed, 0);
    EXPECT_EQ(ExtraDropMgr::GetRealDiamond(), Root().diamond);
    // The save is read back after a frame has run, so a write put off to the frame is covered too.
    // In the saved array hero 2 sits at index 1, its id less one.
    Frames(1);
    EXPECT_EQ(ReadSave("data/root")["saveObj"]["coin"], 105);
    EXPECT_EQ(ReadSave("data/player")["saveObj"]["heroSouls"][1], 7);
}

TEST_F(ExtraDropMgrRewardTest, RunDiamondsAreSpentBeforeTheAccounts)
{
    Root().diamond = 100;
    ExtraDropMgr::DoGameDrop(ExtraDropInstance::Tp_Diamond, 30, 0, 0);
    EXPECT_EQ(ExtraDropMgr::GetRealDiamond(), 130);
    EXPECT_TRUE(ExtraDropMgr::IsDiamondEnough(130));
    EXPECT_FALSE(ExtraDropMgr::IsDiamondEnough(131));
    ExtraDropMgr::CostDiamond(10);
    EXPECT_EQ(Run().diamondUsed, 10);
    EXPECT_EQ(Root().diamond, 100);
    // 20 of the 30 looted diamonds are left after the first payment, so this one takes those 20
    // and the other 30 from the account: diamondUsed rises from 10 to 30 and the account falls
    // from 100 to 70.
    ExtraDropMgr::CostDiamond(50);
    EXPECT_EQ(Run().diamondUsed, 30);
    EXPECT_EQ(Root().diamond, 70);
    EXPECT_EQ(ExtraDropMgr::GetDiamondInLoot(), 0);
    // Paying also leaves a stored record behind, so the spending does not exist in memory alone.
    EXPECT_TRUE(Game::MgrData::IsDataExist("chapterPauseSeedSelled"));
    ExtraDropMgr::ApplyGameDrop(); // everything was spent: nothing credited
    EXPECT_EQ(Root().diamond, 70);
}

TEST_F(ExtraDropMgrRewardTest, SingleRewardsOutsideBattleCreditAtOnce)
{
    ExtraDropMgr::ApplyGameCommonDrop({ExtraDropInstance::Tp_Coin, 40, 0, 0});
    ExtraDropMgr::ApplyGameCommonDrop({ExtraDropInstance::Tp_HeroSoul, 4, 3, 0});
    // A type without a reward behind it must be ignored: no credit and no ledger entry.
    ExtraDropMgr::ApplyGameCommonDrop({99, 1, 1, 1});
    EXPECT_EQ(Root().coin, 40);
    EXPECT_EQ(Game::MgrPlayer::getInstance()->GetHeroSoul(4), 3);
    EXPECT_TRUE(Run().lootDrops.empty());
}

TEST_F(ExtraDropMgrRewardTest, CreditsStopAtTheTopOfTheRange)
{
    Root().coin = 2147483000;
    Root().diamond = 2147483000;
    // 2147483000 + 1000 is 2147484000, which is 353 more than a 32-bit int holds, so the total has
    // to stop at 2147483647 instead of wrapping to a negative balance.
    ExtraDropMgr::ApplyGameCommonDrop({ExtraDropInstance::Tp_Coin, 1000, 0, 0});
    ExtraDropMgr::ApplyGameCommonDrop({ExtraDropInstance::Tp_Diamond, 1000, 0, 0});
    EXPECT_EQ(Root().coin, 2147483647);
    EXPECT_EQ(Root().diamond, 2147483647);

    // Run loot: the coin with its bonuses, the diamonds past a stored spending far below zero.
    Root().coin = 0;
    Root().diamond = 0;
    Run().lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Coin, 2147483647, 0, 0),
        ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, 2147483647, 0, 0)};
    // Loot less spending is 2147483647 + 2147483647 = 4294967294 here, so the subtraction itself
    // leaves the 32-bit range before anything is added to the account.
    Run().diamondUsed = -2147483647;
    ExtraDropMgr::ApplyGameDrop();
    EXPECT_EQ(Root().coin, 2147483647);
    EXPECT_EQ(Root().diamond, 2147483647);
}

TEST_F(ExtraDropMgrRewardTest, ConditionsOnHeroesAndTheWeakestHero)
{
    ExtraDropMgr* drops = ExtraDropMgr::getInstance();
    using Cond = Game::ExtraDropTemplate::ConditionInfo;
    Game::ExtraDropTemplate tmpl;
    tmpl.dropParamA = 2;
    // Wraps one condition in a list and evaluates it against tmpl, whose dropParamA of 2 names the
    // hero that the unlock condition asks about.
    const auto holds = [&](int type, int param) {
        Cond c;
        c.type = type;
        c.param = param;
        return drops->IsDropConditionMatch(std::vector<Cond>{c}, tmpl);
    };
    EXPECT_FALSE(holds(Game::ExtraDropTemplate::Tp_HeroUnlock, 0));
    Game::MgrPlayer::getInstance()->OpenPlayer(Game::MgrPlayer::CreatePlayerData(2));
    EXPECT_TRUE(holds(Game::ExtraDropTemplate::Tp_HeroUnlock, 0));

    // Two heroes at 80 % and 45 % health.
    PlayerController* squad = Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
    // With maxHp at 100 the health value is also the percentage, so the weakest hero stands at 45.
    for (const int hp : {80, 45}) {
        Engine::GameObject* hero = Engine::GameObject::Create("Hero");
        auto info = std::make_shared<Game::PlayerInfo>();
        info->maxHp = 100;
        info->hp = hp;
        hero->AddComponent<Game::PlayerCtrl>()->logic.info = info;
        squad->activePlayers.emplace_back(hero);
    }
    // The logic time is fixed before the first health query, because the value worked out at 17 is
    // the one later queries at 17 get. Both limits include the value itself: 45 passes a maximum
    // of 45 and fails a minimum of 46.
    Run().timeCount = 17;
    EXPECT_TRUE(holds(Game::ExtraDropTemplate::Tp_WeakHeroHpPctMax, 45));
    EXPECT_FALSE(holds(Game::ExtraDropTemplate::Tp_WeakHeroHpPctMin, 46));
    // Refreshed once per logic time.
    squad->activePlayers.clear();
    // The squad is already empty, but the time is still 17, so the 45 found earlier answers. A
    // fresh look would give 0 and fail.
    EXPECT_TRUE(holds(Game::ExtraDropTemplate::Tp_WeakHeroHpPctMin, 45));
    Run().timeCount = 34;
    EXPECT_TRUE(holds(Game::ExtraDropTemplate::Tp_WeakHeroHpPctMax, 0)); // no hero: 0
}

} // namespace
