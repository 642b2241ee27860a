/*
 * Tests the detail popup of one piece of equipment: wearing it, taking it off, upgrading it and
 * dismantling it for hero 1. A test creates pieces in the bag, opens the popup on one of them,
 * calls its action and then checks the data and the queued commits. Being worn is recorded twice,
 * in the hero's slot list and in MgrEquipData, so tests that start from a worn piece set up both.
 * Slot entries are piece ids, with 0 for an empty slot.
 */
#include "account/MgrPlayer.h"
#include "screens/campaign/equip/EquipDetail.h"
#include "screens/campaign/equip/EquipDismantleSolo.h"
#include "screens/campaign/equip/EquipDismantleSoloResult.h"
#include "support/HeroScreenTest.h"

using namespace Game;

namespace {

class EquipDetailTest : public TestSupport::HeroScreenTest {
protected:
    // Hero 1 is set up before the scene is entered. Hero1 and Open both rely on that.
    void SetUp() override
    {
        HeroScreenTest::SetUp();
        Own({1});
        EnterMainScene();
    }
    // Dereferences without a check and returns a reference, so writes to equips change the live
    // hero data.
    PlayerData& Hero1() const { return *MgrPlayer::getInstance()->GetPlayerData(1); }
    // The last argument is the id of the hero the popup acts for, here hero 1.
    EquipDetail* Open(int equipId)
    {
        return EquipDetail::Open(Engine::Resources::LoadTemplate("MainScene/Equip/EquipDetail"), equipId, 1);
    }
};

TEST_F(EquipDetailTest, ARingGoesToTheFirstFreeRingSlotElseReplacesTheLastOne)
{
    MgrEquipData* inventory = MgrEquipData::getInstance();
    struct Case {
        std::vector<int32_t> before;
        size_t slot;
    };
    // Slots 4 and 5 both take rings (type 5).
    const int a = Piece(501);
    const int b = Piece(501);
    // With both ring slots free the piece goes to 4, with one free it goes to that one, and with
    // both taken it replaces the ring in 5, leaving 4 alone.
    for (const Case& c : {Case{{0, 0, 0, 0, 0, 0}, 4}, Case{{0, 0, 0, 0, a, 0}, 5}, Case{{0, 0, 0, 0, 0, b}, 4},
             Case{{0, 0, 0, 0, a, b}, 5}}) {
        // An earlier round can leave a or b marked as worn in the inventory. Assigning the slot
        // list does not clear that mark, so it is removed here first.
        for (const int id : {a, b}) {
            if (inventory->IsEquipToPlayer(*Data(id))) {
                inventory->UnEquipToPlayer(*Data(id));
            }
        }
        Hero1().equips = c.before;
        for (const int id : c.before) {
            if (id > 0) {
                inventory->DoEquipToPlayer(*Data(id), 1);
            }
        }
        const int piece = Piece(501);
        Open(piece)->DoEquip();
        ASSERT_EQ((*Hero1().equips)[c.slot], piece) << "slot " << c.slot;
        EXPECT_EQ(inventory->GetEquipedPlayerId(*Data(piece)), 1);
        if (c.before[c.slot] > 0) {
            // The replaced piece is back in the bag.
            EXPECT_FALSE(inventory->IsEquipToPlayer(*Data(c.before[c.slot])));
        }
        EXPECT_EQ(Popup(EquipDetail::ViewName), nullptr);
        // Takes the new piece off and drops the slot list, so the next case starts from its own
        // setup.
        inventory->UnEquipToPlayer(*Data(piece));
        Hero1().equips.reset();
    }
}

TEST_F(EquipDetailTest, EquippingGrowsAShortSlotListAndCommitsThePieceAndHero)
{
    const int weapon = Piece(101);
    // Three entries instead of six: the missing ones must be filled with 0 while the 7 in slot 2
    // stays where it is.
    Hero1().equips = std::vector<int32_t>{0, 0, 7};
    Open(weapon)->DoEquip();
    EXPECT_EQ(*Hero1().equips, (std::vector<int32_t>{weapon, 0, 7, 0, 0, 0}));
    // The commit carries the piece id followed by the hero id.
    EXPECT_EQ(Commits("Equip_Equip"), (std::vector<Engine::Json>{Engine::Json::parse("[" + std::to_string(weapon) + ",1]")}));

    // A list read back empty counts as missing.
    Hero1().equips = std::vector<int32_t>{};
    // Emptying the list leaves the inventory's mark in place, so the weapon is released there
    // before it is equipped again.
    MgrEquipData::getInstance()->UnEquipToPlayer(*Data(weapon));
    Open(weapon)->DoEquip();
    EXPECT_EQ(*Hero1().equips, (std::vector<int32_t>{weapon, 0, 0, 0, 0, 0}));
}

TEST_F(EquipDetailTest, UnequippingClearsEverySlotHoldingThePiece)
{
    const int ring = Piece(501);
    // The same ring id sits in both ring slots. One unequip must clear both, or the hero would
    // keep a slot pointing at a piece nobody wears.
    Hero1().equips = std::vector<int32_t>{0, 0, 0, 0, ring, ring};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(ring), 1);
    EquipDetail* detail = Open(ring);
    EXPECT_TRUE(detail->btUnequip->gameObject()->activeSelf());
    EXPECT_FALSE(detail->btEquip->gameObject()->activeSelf());
    detail->DoUnequip();
    EXPECT_EQ(*Hero1().equips, (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(MgrEquipData::getInstance()->IsEquipToPlayer(*Data(ring)));
    EXPECT_EQ(Commits("Equip_UnEquip").size(), 1u);
    // Nobody wears it now: nothing more happens.
    Open(ring)->DoUnequip();
    EXPECT_EQ(Commits("Equip_UnEquip").size(), 1u);
}

TEST_F(EquipDetailTest, UpgradingPaysCoinUntilTheMaximumLevel)
{
    const int weapon = Piece(101, 1, 1);
    const int maxLevel = MgrEquip::getInstance()->GetEquipTemplate(101)->GetQualityMaxLevel(1);
    ASSERT_GT(maxLevel, 2);
    Data(weapon)->level = maxLevel - 1;
    // The cost is looked up by the level being left, so the last step is priced at maxLevel - 1.
    const int cost = MgrEquip::getInstance()->GetEquipTemplate(101)->upgradeTmpl->GetCostCoin(maxLevel - 1);
    // One coin short: the level stays and nothing is committed.
    root->dataRoot->coin = cost - 1;
    EquipDetail* detail = Open(weapon);
    detail->DoUpgrade();
    EXPECT_EQ(Data(weapon)->level, maxLevel - 1);
    EXPECT_TRUE(Commits("Equip_Upgrade").empty());

    // Exactly the cost is enough and leaves 0 coins.
    root->dataRoot->coin = cost;
    detail->DoUpgrade();
    EXPECT_EQ(Data(weapon)->level, maxLevel);
    EXPECT_EQ(root->dataRoot->coin, 0);
    EXPECT_EQ(Commits("Equip_Upgrade"), (std::vector<Engine::Json>{Engine::Json::parse("[" + std::to_string(weapon) + "]")}));
    EXPECT_FALSE(detail->btUpgrade->gameObject()->activeSelf());
    EXPECT_TRUE(detail->btUpgradeMaxLv->gameObject()->activeSelf());
    // At the top the rows show no further gain.
    Frames(1);
    std::vector<Engine::Text*> texts;
    Popup(EquipDetail::ViewName)->GetComponentsInChildren(texts);
    // A gain is written with a plus sign, so no text in the popup may contain one at the maximum
    // level.
    for (const Engine::Text* t : texts) {
        EXPECT_EQ(t->text.find("+"), std::string::npos) << t->text;
    }
    detail->DoUpgrade();
    EXPECT_EQ(Commits("Equip_Upgrade").size(), 1u);
}

TEST_F(EquipDetailTest, DismantlingAWornPieceUnequipsItFirstAndClosesTheDetail)
{
    // Quality 2 at level 3, so two upgrades have been paid for and are refunded.
    const int weapon = Piece(101, 2, 3);
    Hero1().equips = std::vector<int32_t>{weapon, 0, 0, 0, 0, 0};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(weapon), 1);
    root->dataRoot->coin = 0;
    root->dataRoot->iron = 0;
    Open(weapon)->DoDismantle();
    auto* solo = PopupComp<EquipDismantleSolo>(EquipDismantleSolo::ViewName);
    ASSERT_NE(solo, nullptr);
    // The detail's own DoDismantle just opened this second popup; the payment and the removal of
    // the piece happen here.
    solo->DoDismantle();
    // Level refund (100 + 150) plus the quality-2 base reward (120 coin, 3 iron).
    EXPECT_EQ(root->dataRoot->coin, 370);
    EXPECT_EQ(root->dataRoot->iron, 3);
    EXPECT_EQ((*Hero1().equips)[0], 0);
    EXPECT_EQ(Data(weapon), nullptr);
    // The commits are compared in queue order: the unequip has to come before the dismantle, while
    // the piece still exists. A commit without a funcName would show up as an empty name.
    const std::vector<Engine::Json> commits = TestSupport::QueuedCommitActions();
    std::vector<std::string> names;
    for (const Engine::Json& c : commits) {
        names.push_back(c.value("funcName", ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Equip_UnEquip", "EquipDismantleSolo"}));
    EXPECT_EQ(Popup(EquipDetail::ViewName), nullptr);
    EXPECT_EQ(Popup(EquipDismantleSolo::ViewName), nullptr);
    EXPECT_NE(Popup("DropRewardResult"), nullptr);
}

TEST_F(EquipDetailTest, TheOnePieceResultShowsThePiecesCoinAndIronUntilClosed)
{
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate("MainScene/Equip/EquipDismantleSoloResult");
    // Level refund (100 + 150) plus the quality-2 base reward (120 coin, 3 iron); a piece with no
    // dismantle entry for its quality yields its level refund only.
    struct Case {
        int quality;
        int level;
        const char* coin;
        const char* iron;
    };
    // Quality 9 has no dismantle entry and level 1 has no upgrades to refund, so both amounts are
    // 0. The first case gives 250 + 120 = 370 coins.
    for (const Case& c : {Case{2, 3, "370 coins", "3 iron"}, Case{9, 1, "0 coins", "0 iron"}}) {
        const int weapon = Piece(101, c.quality, c.level);
        ASSERT_NE(EquipDismantleSoloResult::Show(prefab, *Data(weapon)), nullptr);
        Frames(1);
        Engine::GameObject* popup = Popup(EquipDismantleSoloResult::ViewName);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextAt(popup, "Dialog/TxtCoin"), c.coin) << c.quality;
        EXPECT_EQ(TextAt(popup, "Dialog/TxtIron"), c.iron) << c.quality;
        // Showing changes nothing: the piece stays in the bag.
        EXPECT_NE(Data(weapon), nullptr);
        // Closed in each round, so the next lookup by view name finds the popup of its own case.
        popup->GetComponent<EquipDismantleSoloResult>()->DoClose();
        EXPECT_EQ(Popup(EquipDismantleSoloResult::ViewName), nullptr);
    }
}

} // namespace
