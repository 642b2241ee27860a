/*
 * Checks the rules behind the red dots for heroes, equipment, fusing, shop, battle pass, patrol
 * and low level, and how long an acknowledgement lasts. Tests prepare data through the managers
 * and ask IsDot, with a hero id, a piece id or a piece and hero pair as parameter where the type
 * needs one; SetDoted acknowledges. Equipment counts are kept until the data is written, so some
 * checks need a frame first. Acknowledgements differ: one lasts for the session, one until the
 * next local 05:00, one for good, and one until the patrol starts again.
 */
#include "guide/dot/MgrRedDot.h"

#include "account/MgrData.h"
#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "progression/patrol/MgrPatrol.h"
#include "support/ContentTest.h"

#include <fstream>

using namespace Game;
using Dot = MgrRedDot;

namespace {

// The upgrade, fuse and equipment shop tests open this function before they expect a dot.
constexpr int kEnhanceFuncId = 50;

class MgrRedDotTest : public TestSupport::ContentTest {
protected:
    MgrRedDotTest() : ContentTest("account") {}

    void SetUp() override
    {
        ContentTest::SetUp();
        // Hero 1 owned from star 1 (star 2: 5 souls, 100 coins); hero 2 unlocks with 30 souls;
        // hero 3 has no soul price (it unlocks otherwise).
        std::ifstream in(contentDir() / "Config/Hero.json");
        Engine::Json heroes = Engine::Json::parse(in);
        // Only the hero list is replaced; the other settings of the fixture's table are written
        // back as they were read.
        heroes["heros"] = Engine::Json::array();
        for (int id : {1, 2, 3}) {
            heroes["heros"].push_back({{"id", id}, {"name", "H" + std::to_string(id)}, {"quality", 1},
                {"initStar", 1}, {"upgradeStarId", 1}, {"unlockSoul", id == 2 ? 30 : 0}});
        }
        WriteTable("Config/Hero", heroes.dump());
        // An ordinary piece of type 5 next to the fixture's piece 3 of type 5 bound to hero 2.
        WriteTable("Config/Equips/4", R"({"type": 5, "subType": 0, "name": "E4", "icon": 3, "baseAttrIds": [3],
            "upgradeTmplId": 1, "fuseTmplId": 1, "dismantleTmplId": 1})");
        WriteTable("Config/EquipShop", R"({"dailyFreeAmount": 1, "diamondRefresh": 10})");
        WriteTable("Config/PatrolReward", R"({"lastTimeMax": 28800, "lastTimeMin": 600})");
    }

    // The manager keeps the new piece at level 1, so a caller that only needs it to exist may drop
    // the result. The template id must exist, as the pointer is used unchecked.
    static std::shared_ptr<EquipData> Make(int32_t tmplId, int32_t quality = 1)
    {
        const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(tmplId);
        return MgrEquipData::getInstance()->CreateEquipData(*tmpl, 1, quality);
    }
    static void Own(int32_t heroId) { MgrPlayer::getInstance()->OpenPlayer(MgrPlayer::CreatePlayerData(heroId)); }
    // The hero must be owned first, because the result of the lookup is dereferenced.
    static PlayerData& Hero(int32_t heroId) { return *MgrPlayer::getInstance()->GetPlayerData(heroId); }
    static DataRoot& Account() { return *MgrRoot::getInstance()->dataRoot; }
    // The base is a multiple of 86400, hence a midnight in UTC, and subtracting the offset turns
    // it into local midnight. With an offset of 3 hours, 04:59 local becomes 01:59 UTC.
    void SetLocalTime(int secondsAfterMidnight) { clock->Set(1767225600.0 + secondsAfterMidnight - clock->UtcOffsetSecondsAt(0)); }
};

TEST_F(MgrRedDotTest, HeroDotsFollowOwnershipSoulsAndCoins)
{
    Own(1);
    struct Case {
        int soulsOf1, soulsOf2, coin;
        bool upgrade1, unlock2;
    };
    // The first row is one soul short for both heroes, the second is one coin short for hero 1 and
    // one soul short for hero 2, and the third meets each price exactly.
    const Case cases[] = {
        {4, 29, 100, false, false},
        {5, 29, 99, false, false},
        {5, 30, 100, true, true},
    };
    for (const Case& c : cases) {
        MgrPlayer* players = MgrPlayer::getInstance();
        // AddHeroSoul takes a change and not a total, so the difference brings the count to the
        // row's value whatever the row before left.
        players->AddHeroSoul(1, c.soulsOf1 - players->GetHeroSoul(1));
        players->AddHeroSoul(2, c.soulsOf2 - players->GetHeroSoul(2));
        Account().coin = c.coin;
        SCOPED_TRACE(testing::Message() << c.soulsOf1 << " " << c.soulsOf2 << " " << c.coin);
        EXPECT_EQ(Dot::IsDot(Dot::Tp_HeroCanUpgrade, 1), c.upgrade1);
        EXPECT_EQ(Dot::IsDot(Dot::Tp_HeroCanSoulUnlock, 2), c.unlock2);
        // Chapter 1 is not complete: only unlocks and empty slots raise the hero tab.
        EXPECT_EQ(Dot::IsDot(Dot::Tp_Survivors), c.unlock2);
    }
    // An owned hero is not unlocked again, an unowned one is not upgraded, a hero without a soul
    // price is not soul-unlocked; no hero, no dot.
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroCanSoulUnlock, 1));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroCanSoulUnlock, 3));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroCanUpgrade, 2));
    // No parameter, id 0 and an id outside the table must each give no dot.
    for (const Dot::DotParam& none : {Dot::DotParam{}, Dot::DotParam{0}, Dot::DotParam{99}}) {
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroCanUpgrade, none));
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroCanSoulUnlock, none));
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, none));
    }
}

TEST_F(MgrRedDotTest, BoundPiecesCountForTheirHeroAndOrdinaryOnesForEveryHero)
{
    Own(1);
    Own(2);
    // Piece 3 is bound to hero 2, so it raises the dot for that hero and leaves hero 1 without
    // one, although both have the slot empty.
    const auto bound = Make(3);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 1));
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 2));
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_Survivors));

    // A type holding bound and ordinary pieces: the ordinary one still fits hero 1.
    const auto ordinary = Make(4);
    // The checks above have already taken the counts, so the new piece is seen only after a frame
    // has written the equipment.
    Frames(1);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 1));
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 2));

    // Hero 1 wears it in its first type-5 slot; the second one stays empty with nothing left.
    MgrEquipData::getInstance()->DoEquipToPlayer(*ordinary, 1);
    // Index 4 is the first of the two type 5 slots. Index 5 stays 0, which means empty, so hero
    // 1's dot goes off for lack of a piece and not for lack of a slot. Hero 2 still has the free
    // bound piece.
    Hero(1).equips = std::vector<int32_t>{0, 0, 0, 0, ordinary->id, 0};
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 1)) << "the counts are kept until the equipment is written";
    Frames(1);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 1));
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_HeroNeedDoEquip, 2));
}

TEST_F(MgrRedDotTest, APieceFitsAnEmptySlotOfItsTypeOnAHeroItMayServe)
{
    Own(1);
    Own(2);
    const auto ordinary = Make(4);
    const auto bound = Make(3);
    MgrRedDot* dots = MgrRedDot::getInstance();
    // Type 5 takes slots 4 and 5: an array ending before them leaves them empty.
    Hero(1).equips = std::vector<int32_t>{7, 7, 7};
    EXPECT_TRUE(dots->IsEquipCanDoEquip(*ordinary, Hero(1)));
    // Any id other than 0 fills a slot, so six entries leave no room for type 5.
    Hero(1).equips = std::vector<int32_t>{7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(dots->IsEquipCanDoEquip(*ordinary, Hero(1)));
    EXPECT_FALSE(dots->IsEquipCanDoEquip(*bound, Hero(1)));
    EXPECT_TRUE(dots->IsEquipCanDoEquip(*bound, Hero(2)));

    // The parameter is a list of piece id and hero id, in that order. A hero it cannot serve, a
    // list without a hero, an unknown piece and a bare piece id all give no dot.
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_EquipCanDoEquip, std::vector<int32_t>{bound->id, 2}));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanDoEquip, std::vector<int32_t>{bound->id, 1}));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanDoEquip, std::vector<int32_t>{bound->id}));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanDoEquip, std::vector<int32_t>{999, 2}));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanDoEquip, bound->id));
}

TEST_F(MgrRedDotTest, AnUpgradeDotNeedsEnhancementAHigherLevelAndTheCoins)
{
    const auto piece = Make(1);
    Account().coin = 100;
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanUpgrade, piece->id)) << "level 1 is the cap while enhancement is closed";
    MgrRoot::getInstance()->CostFuncOpend(kEnhanceFuncId);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_EquipCanUpgrade, piece->id));
    // The step from level 1 costs 100 coins, so 99 is one short.
    Account().coin = 99;
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanUpgrade, piece->id));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanUpgrade, 999));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipCanUpgrade));
}

// The child makes 14 pieces for no dot and a fifteenth for the dot. Once acknowledged, a sixteenth
// does not bring it back. The parent then loads the saved pieces and shows the dot again, as this
// acknowledgement does not outlive the session.
TEST_F(MgrRedDotTest, TheFuseDotNeedsFifteenFreePiecesAndStaysAcknowledgedUntilARestart)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([] {
        MgrRoot::getInstance()->CostFuncOpend(kEnhanceFuncId);
        for (int i = 0; i < 14; ++i) {
            Make(1);
        }
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_Fuse));
        Make(1);
        EXPECT_TRUE(Dot::IsDot(Dot::Tp_Fuse));
        Dot::SetDoted(Dot::Tp_Fuse);
        Make(1);
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_Fuse));
        // The pieces and the opened function have to be written before the child ends, or the
        // parent would find too few.
        Engine::Runtime::RunFrames(1);
    }));
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_Fuse));
}

TEST_F(MgrRedDotTest, TheEquipShopDotReturnsAtTheFirstLocalFiveOClockAfterItsAcknowledgement)
{
    // The device's own zone decides the day, whatever the zone label says.
    clock->SetOffset(3 * 3600);
    MgrRoot::getInstance()->CostFuncOpend(kEnhanceFuncId);
    SetLocalTime(4 * 3600 + 59 * 60);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_EquipShopDailyFree));
    Dot::SetDoted(Dot::Tp_EquipShopDailyFree);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipShopDailyFree));
    Frames(1);
    const Engine::Json saved = ReadSave(Dot::DataSaveTag)["saveObj"];
    EXPECT_EQ(saved["isEquipShopDoted"], true);
    // From 04:59:00, 59 seconds lead to 04:59:59 and one more to 05:00:00, where the
    // acknowledgement lapses.
    clock->Advance(59);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipShopDailyFree));
    clock->Advance(1);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_EquipShopDailyFree));
    // Acknowledged again on the new day, it stays off for that day.
    Dot::SetDoted(Dot::Tp_EquipShopDailyFree);
    // 23 hours after 05:00 it is 04:00, still an hour before the next change of day.
    clock->Advance(23 * 3600);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_EquipShopDailyFree));
}

TEST_F(MgrRedDotTest, TheBattlePassOfferDotIsSavedOnceAndForGood)
{
    ASSERT_TRUE(TestSupport::RunInChildProcess([] {
        // The listener holds a reference to this local, so it must not be called after the body
        // ends. The second SetDoted finds the dot acknowledged and must not mark the data dirty
        // again, which leaves the count at 1.
        int dirty = 0;
        MgrData::getInstance()->dirtyListener.Add([&dirty] { ++dirty; });
        EXPECT_TRUE(Dot::IsDot(Dot::Tp_BattlePassPurchase));
        Dot::SetDoted(Dot::Tp_BattlePassPurchase);
        Dot::SetDoted(Dot::Tp_BattlePassPurchase);
        EXPECT_EQ(dirty, 1);
        EXPECT_FALSE(Dot::IsDot(Dot::Tp_BattlePassPurchase));
        Engine::Runtime::RunFrames(1);
    }));
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_BattlePassPurchase));
}

TEST_F(MgrRedDotTest, ThePatrolDotShowsAfterThreeHoursUntilAcknowledgedAndAgainAfterARestartOfThePatrol)
{
    // The patrol data is fetched before the clock moves, so the patrol starts at the test's first
    // moment. Three hours are 10800 seconds, and 10799 must not be enough.
    MgrPatrol::PatrolRewardDataSave& patrol = *MgrPatrol::getInstance()->dataSave();
    clock->Advance(10799);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_PatrolHint));
    clock->Advance(1);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_PatrolHint));
    Dot::SetDoted(Dot::Tp_PatrolHint);
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_PatrolHint));
    // Taking the rewards starts the patrol clock again.
    patrol.startTime = static_cast<int>(clock->UnixSeconds());
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_PatrolHint));
    clock->Advance(10800);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_PatrolHint));
}

TEST_F(MgrRedDotTest, TypesWithoutAnAcknowledgementIgnoreIt)
{
    Account().level = 2;
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_GameLevelLow));
    Dot::SetDoted(Dot::Tp_GameLevelLow);
    EXPECT_TRUE(Dot::IsDot(Dot::Tp_GameLevelLow));
    Account().level = 3;
    EXPECT_FALSE(Dot::IsDot(Dot::Tp_GameLevelLow));
    // A type without a rule gives no dot, and acknowledging it must simply return.
    EXPECT_FALSE(Dot::IsDot(static_cast<Dot::DotType>(17)));
    Dot::SetDoted(static_cast<Dot::DotType>(17));
}

} // namespace
