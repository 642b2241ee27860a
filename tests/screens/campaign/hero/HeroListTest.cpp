/*
 * Tests the hero page of the main view: the order of its tiles, the texts on them, and the ways a
 * locked hero is unlocked by diamonds, by a store purchase or by souls. Tests set up owned heroes
 * and currency, enter the main scene, then read tiles through the helpers or press their buttons.
 * Changes show up only after some frames have run, so checks on tiles and popups follow a wait.
 * Unlocks are checked on three sides: the player data, the commits recorded under a name, and the
 * view that opens.
 */
#include "account/MgrPlayer.h"
#include "battle/result/StageShopDiamond.h"
#include "engine/ui/Slider.h"
#include "screens/campaign/hero/HeroList.h"
#include "screens/campaign/hero/HeroMain.h"
#include "screens/campaign/hero/HeroTmplView.h"
#include "screens/campaign/hero/NewHeroUnlock.h"
#include "screens/economy/shop/ShopDiamond.h"
#include "support/HeroScreenTest.h"

using namespace Game;

namespace {

class HeroListTest : public TestSupport::HeroScreenTest {
protected:
    // The hero page of the main view.
    static HeroList* Page() { return Engine::FindObjectOfType<HeroList>(); }
    // Ids of the visible tiles, row by row and in node order within a row, so a test can compare
    // the order directly. A row keeps its inactive tiles, which are skipped here. The page is
    // looked up on each call and used without a null check, so the main scene must have been
    // entered.
    std::vector<int> Tiles(bool owned)
    {
        std::vector<int> ids;
        if (owned) {
            for (const auto& row : Page()->heroOpenedComps()) {
                for (const auto& tile : row->heroNodes) {
                    if (tile->gameObject()->activeInHierarchy()) {
                        ids.push_back(tile->heroId());
                    }
                }
            }
        } else {
            for (const auto& row : Page()->heroUnlockComps()) {
                for (const auto& tile : row->heroNodes) {
                    if (tile->gameObject()->activeInHierarchy()) {
                        ids.push_back(tile->heroId());
                    }
                }
            }
        }
        return ids;
    }
    // Finds a locked hero's visible tile, or returns null when there is none. An inactive tile
    // does not count even if its id matches. The tests use the result at once, so the hero must
    // still be locked and listed.
    HeroUnlockNode* LockedTile(int heroId)
    {
        for (const auto& row : Page()->heroUnlockComps()) {
            for (const auto& tile : row->heroNodes) {
                if (tile->heroId() == heroId && tile->gameObject()->activeInHierarchy()) {
                    return tile.get();
                }
            }
        }
        return nullptr;
    }
    // The hero must already be owned, since its data is used without a null check.
    // CaculatePlayerData runs after the new star is stored, so it works from that star.
    static void SetStar(int heroId, int star)
    {
        PlayerData* data = MgrPlayer::getInstance()->GetPlayerData(heroId);
        data->star = star;
        MgrPlayer::CaculatePlayerData(*data);
    }
};

TEST_F(HeroListTest, OwnedHeroesGoByStarThenQualityThenIdAndTheRestFollowUnderTheTitle)
{
    Own({1, 3, 4});
    SetStar(1, 2);
    SetStar(3, 2);
    SetStar(4, 2);
    EnterMainScene();
    // The open first guide puts hero 1 on top; then, at the same stars, hero 4 (quality 3) and hero 3.
    EXPECT_EQ(Tiles(true), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(Tiles(false), (std::vector<int>{2}));
    EXPECT_TRUE(Page()->heroUnlockTitle->gameObject()->activeSelf());

    // A fourth owned hero opens a second row with one tile; nothing left to unlock hides the title
    // and leaves the first locked row in the stack, empty.
    SetStar(3, 3);
    // The new hero and the changed star reach the tiles only through SetDirty and the frames after
    // it. Hero 3, now at 3 stars, passes hero 4 at 2, while hero 1 stays in front.
    Own({2});
    MgrPlayer::SetDirty();
    Frames(3);
    EXPECT_EQ(Tiles(true), (std::vector<int>{1, 3, 4, 2}));
    // Four owned heroes at three tiles a row need two rows, the second holding hero 2 alone.
    ASSERT_EQ(Page()->heroOpenedComps().size(), 2u);
    EXPECT_TRUE(Page()->heroOpenedComps()[1]->gameObject()->activeSelf());
    EXPECT_TRUE(Tiles(false).empty());
    EXPECT_FALSE(Page()->heroUnlockTitle->gameObject()->activeSelf());
    EXPECT_TRUE(Page()->heroUnlockComps()[0]->gameObject()->activeSelf());
    // The content is as tall as the rows stacked.
    const float height = Page()->heroOpenedComps()[0]->GetHeight() + Page()->heroOpenedComps()[1]->GetHeight() +
        Page()->heroUnlockComps()[0]->GetHeight();
    EXPECT_FLOAT_EQ(Page()->scrollComp->content->sizeDelta().y, height);
}

TEST_F(HeroListTest, TilesShowSoulsTowardsTheNextStarOrMaxAndEachLockedHeroItsOffer)
{
    Own({1});
    SetStar(1, 4);
    // Souls can be held for a hero that is not owned yet: these 12 appear on the locked tile as 12
    // of the 30 needed.
    MgrPlayer::getInstance()->AddHeroSoul(2, 12);
    EnterMainScene();
    Engine::GameObject* owned = Page()->heroOpenedComps()[0]->heroNodes[0]->gameObject();
    EXPECT_EQ(TextAt(owned, "PgSoul/TxtSoul"), "MAX");
    EXPECT_EQ(Tiles(false), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(TextAt(LockedTile(2)->gameObject(), "PgSoul/TxtSoul"), "12/30");
    // Hero 2 is offered for souls, so its tile shows the unlock text and hides the diamond button.
    // Hero 3 has a diamond price and hero 4 a store price.
    EXPECT_TRUE(LockedTile(2)->nodeTxtUnlock->gameObject()->activeSelf());
    EXPECT_FALSE(LockedTile(2)->nodeDiamondUnlock->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(LockedTile(3)->gameObject(), "NodeDiamondUnlock/BtnUnlock/TxtCost"), "300 diamonds");
    EXPECT_EQ(TextAt(LockedTile(4)->gameObject(), "NodePaymentUnlock/BtnUnlock/TxtCost"), "9.99");
    // The price is passed in hundredths: 1999 gives 19.99.
    EXPECT_EQ(HeroUnlockNode::PriceText(1999), "19.99");
}

TEST_F(HeroListTest, ADiamondUnlockShortOfDiamondsResumesByItselfOnceTheyArrive)
{
    Own({1});
    root->dataRoot->diamond = 100;
    EnterMainScene();
    ASSERT_TRUE(Press(LockedTile(3)->gameObject(), "NodeDiamondUnlock/BtnUnlock"));
    // With 100 diamonds against a price of 300, the press opens the top-up popup and neither
    // grants the hero nor takes any diamonds.
    EXPECT_EQ(MgrPlayer::getInstance()->GetPlayerData(3), nullptr);
    EXPECT_NE(Popup(StageShopDiamond::ViewName), nullptr);
    EXPECT_EQ(root->dataRoot->diamond, 100);

    // Diamonds bought in the shop popup: it closes by itself and the unlock goes through.
    root->dataRoot->diamond = 350;
    Frames(3);
    EXPECT_EQ(Popup(StageShopDiamond::ViewName), nullptr);
    ASSERT_NE(MgrPlayer::getInstance()->GetPlayerData(3), nullptr);
    EXPECT_EQ(root->dataRoot->diamond, 50);
    // Comparing the whole list also proves that the resumed unlock was committed exactly once.
    EXPECT_EQ(Commits("MainScene_UnlockHero"), (std::vector<Engine::Json>{Engine::Json::parse("[3]")}));
    EXPECT_NE(PopupComp<NewHeroUnlock>(NewHeroUnlock::ViewName), nullptr);
    Frames(3);
    EXPECT_EQ(Tiles(true), (std::vector<int>{1, 3}));
}

TEST_F(HeroListTest, TheTopUpPopupSellsTheShopsDiamondPacksAndItsPurchaseUnlocksWithoutASecondTap)
{
    Own({1});
    root->dataRoot->diamond = 100;
    EnterMainScene();
    ASSERT_TRUE(Press(LockedTile(3)->gameObject(), "NodeDiamondUnlock/BtnUnlock"));
    Engine::GameObject* popup = Popup(StageShopDiamond::ViewName);
    ASSERT_NE(popup, nullptr);
    // The shop's packs, in the shop's order.
    std::vector<ShopDiamond*> found;
    // The order in which the packs are found is part of the check, as the ids are compared as a
    // sequence. Each id must also have a diamond template.
    popup->GetComponentsInChildren(found);
    std::vector<std::string> packs;
    for (const ShopDiamond* pack : found) {
        packs.push_back(pack->payId);
        EXPECT_NE(ShopDiamond::GetPayDiamondTemplate(pack->payId), nullptr) << pack->payId;
    }
    EXPECT_EQ(packs, (std::vector<std::string>{"quarnel.80gems.new", "quarnel.500gems.new", "quarnel.1200gems.new",
                         "quarnel.2500gems.new", "quarnel.6500gems.new", "quarnel.14000gems.new"}));
    EXPECT_EQ(TextAt(popup, "Dialog/Pack2/TxtDiamond"), "500");

    // 500 diamonds, doubled as the pack's first purchase, through the store.
    ASSERT_TRUE(Press(popup, "Dialog/Pack2"));
    // The purchase does not finish within the press; these two seconds let the store answer, the
    // popup close and the waiting unlock run.
    Seconds(2);
    EXPECT_EQ(Commits("Shop_Diamond").size(), 1u);
    EXPECT_EQ(Popup(StageShopDiamond::ViewName), nullptr);
    ASSERT_NE(MgrPlayer::getInstance()->GetPlayerData(3), nullptr);
    // The pack brings 2 x 500 = 1000 diamonds, so 100 + 1000 - 300 leaves 800.
    EXPECT_EQ(root->dataRoot->diamond, 100 + 1000 - 300);
    EXPECT_EQ(Commits("MainScene_UnlockHero"), (std::vector<Engine::Json>{Engine::Json::parse("[3]")}));
}

TEST_F(HeroListTest, AStoreUnlockIsGrantedOnceByThePurchaseAndOnlyPresentedByTheScreen)
{
    Own({1});
    EnterMainScene();
    ASSERT_TRUE(Press(LockedTile(4)->gameObject(), "NodePaymentUnlock/BtnUnlock"));
    // Pressing the button only starts the purchase: the hero is still missing until the store has
    // answered.
    EXPECT_EQ(MgrPlayer::getInstance()->GetPlayerData(4), nullptr);
    Seconds(2);
    ASSERT_NE(MgrPlayer::getInstance()->GetPlayerData(4), nullptr);
    // The purchase commits under UnlockHero. An additional MainScene_UnlockHero would mean that
    // the screen had granted the hero a second time.
    EXPECT_EQ(Commits("UnlockHero"), (std::vector<Engine::Json>{Engine::Json::parse("[4]")}));
    EXPECT_TRUE(Commits("MainScene_UnlockHero").empty());
    auto* popup = PopupComp<NewHeroUnlock>(NewHeroUnlock::ViewName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->heroId(), 4);
    popup->DoClose();
    Frames(1);
    EXPECT_EQ(Popup(NewHeroUnlock::ViewName), nullptr);
}

TEST_F(HeroListTest, ASoulUnlockInTheTemplateViewReplacesItWithTheHeroDetail)
{
    Own({1});
    MgrPlayer::getInstance()->AddHeroSoul(2, 20);
    EnterMainScene();
    ASSERT_TRUE(Press(LockedTile(2)->gameObject(), ""));
    Frames(1);
    auto* view = Secondary(HeroTmplView::ViewName)->GetComponent<HeroTmplView>();
    ASSERT_EQ(view->heroId(), 2);
    // 20 souls are short of the 30 needed, so the call changes nothing and the same view can be
    // used again.
    view->DoUnlockBySoul();
    EXPECT_EQ(MgrPlayer::getInstance()->GetPlayerData(2), nullptr);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(2), 20);

    // The total is now 20 + 15 = 35; the unlock takes 30 and leaves 5.
    MgrPlayer::getInstance()->AddHeroSoul(2, 15);
    view->DoUnlockBySoul();
    Frames(1);
    ASSERT_NE(MgrPlayer::getInstance()->GetPlayerData(2), nullptr);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(2), 5);
    EXPECT_EQ(Commits("MainScene_UnlockHero"), (std::vector<Engine::Json>{Engine::Json::parse("[2]")}));
    // The template view is gone by now, so its pointer must not be used from here on.
    EXPECT_EQ(Secondary(HeroTmplView::ViewName), nullptr);
    Engine::GameObject* detail = Secondary(HeroMain::ViewName);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetComponent<HeroMain>()->heroId(), 2);
    EXPECT_NE(Popup(NewHeroUnlock::ViewName), nullptr);
}

TEST_F(HeroListTest, AHeroWithoutASoulPriceIsNotUnlockedBySouls)
{
    Own({1});
    EnterMainScene();
    ASSERT_TRUE(Press(LockedTile(3)->gameObject(), ""));
    Frames(1);
    auto* view = Secondary(HeroTmplView::ViewName)->GetComponent<HeroTmplView>();
    ASSERT_EQ(view->heroId(), 3);
    // Hero 3 is sold for diamonds. A missing soul price must not count as a price of zero, which
    // would give the hero away.
    view->DoUnlockBySoul();
    Frames(1);
    EXPECT_EQ(MgrPlayer::getInstance()->GetPlayerData(3), nullptr);
    EXPECT_TRUE(Commits("MainScene_UnlockHero").empty());
    EXPECT_NE(Secondary(HeroTmplView::ViewName), nullptr);
}

TEST_F(HeroListTest, TheGuideFindsTheTileOfItsHeroOrOfAHeroWearingEquipment)
{
    Own({1, 3});
    EnterMainScene();
    HeroOpendNode* tile = Page()->heroOpenedComps()[0]->heroNodes[0].get();
    ASSERT_EQ(tile->heroId(), 1);
    using Cond = GuideTarget::ActiveCondition;
    // A condition with the results expected while hero 1 wears nothing and while it wears the
    // weapon. Type 1 matches the hero's id. Type 2 matches a hero wearing a piece, with 0
    // accepting any hero and another number only that one. Type 9 matches either way.
    struct Case {
        Cond cond;
        bool bare;
        bool equipped;
    };
    const int weapon = Piece(101);
    for (const Case& c : {Case{{1, 1}, true, true}, Case{{1, 3}, false, false}, Case{{2, 0}, false, true},
             Case{{2, 1}, false, true}, Case{{2, 3}, false, false}, Case{{9, 0}, true, true}}) {
        PlayerData* hero = MgrPlayer::getInstance()->GetPlayerData(1);
        // Six zeros are six empty slots. They are set again for each case because the previous one
        // left the weapon on.
        hero->equips = std::vector<int32_t>{0, 0, 0, 0, 0, 0};
        EXPECT_EQ(tile->CheckCondition(c.cond), c.bare) << c.cond.type << "," << c.cond.paramA;
        hero->equips = std::vector<int32_t>{weapon, 0, 0, 0, 0, 0};
        EXPECT_EQ(tile->CheckCondition(c.cond), c.equipped) << c.cond.type << "," << c.cond.paramA;
    }
}

} // namespace
