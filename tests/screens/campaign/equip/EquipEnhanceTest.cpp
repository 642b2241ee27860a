/*
 * Tests the enhancement view with its three tabs: fusing, bulk dismantling (tab 1) and the
 * equipment shop (tab 2). The tests put pieces in the bag, enter the main scene, open the view and
 * call the page methods that taps would reach. They then compare the slots or selection, the bag,
 * the currencies and the queued commits. A recurring check is that a refused action leaves all of
 * these as they were. Pages hold piece ids and not the pieces themselves, so several tests destroy
 * a selected piece behind a page's back and expect it to cope.
 */
#include "account/MgrPlayer.h"
#include "framework/ui/StageAlert.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/shop/MgrEquipShop.h"
#include "screens/campaign/equip/EquipDismantleView.h"
#include "screens/campaign/equip/EquipDismantleViewResult.h"
#include "screens/campaign/equip/EquipEnhanceView.h"
#include "screens/campaign/equip/EquipShopView.h"
#include "screens/campaign/equip/FuseResult.h"
#include "screens/campaign/equip/FuseView.h"
#include "support/HeroScreenTest.h"

#include <filesystem>
#include <string>

using namespace Game;

namespace {

class EquipEnhanceTest : public TestSupport::HeroScreenTest {
protected:
    // The scene is not entered here: each test does that itself, after it has prepared its pieces
    // and account level.
    void SetUp() override
    {
        HeroScreenTest::SetUp();
        Own({1});
    }
    // The main scene must be entered first. The two frames let the view build its pages, and the
    // fuse page is then found without switching tabs.
    EquipEnhanceView* OpenEnhance()
    {
        EquipEnhanceView* view = EquipEnhanceView::DoShow(Engine::Resources::LoadTemplate("MainScene/Equip/EquipEnhanceView"));
        Frames(2);
        return view;
    }
    static FuseView* Fuse() { return Engine::FindObjectOfType<FuseView>(); }
    static EquipDismantleView* Dismantle() { return Engine::FindObjectOfType<EquipDismantleView>(); }
    // Index 0 is the main piece, the others are the cost pieces in rule order, and 0 means an
    // empty slot.
    static std::vector<int> Slots()
    {
        std::vector<int> ids;
        for (const auto& slot : Fuse()->eqComps) {
            ids.push_back(slot->selectEquipId);
        }
        return ids;
    }
    // Builds the arguments expected in a fuse commit: main 5 with 7 and 9 consumed gives
    // [5,[7,9]].
    static std::string IdsJson(int main, std::initializer_list<int> consumed)
    {
        std::string ids;
        for (int id : consumed) {
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
        return "[" + std::to_string(main) + ",[" + ids + "]]";
    }
};

TEST_F(EquipEnhanceTest, FusingTwoMatchingPiecesRaisesTheMainOneAndConsumesTheOthers)
{
    const int main = Piece(101);
    const int same = Piece(101);
    const int other = Piece(201);
    const int third = Piece(101);
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // The rule [1, 1] wants two more of the same template and quality: the rifles carry the mark.
    EXPECT_TRUE(fuse->eqList->canFuseEquips().contains(main));
    // It is the sole piece of template 201, so nothing in the bag could pay for its fuse.
    EXPECT_FALSE(fuse->eqList->canFuseEquips().contains(other));
    fuse->OnSelectEquip(main);
    EXPECT_EQ(Slots(), (std::vector<int>{main, 0, 0, 0}));
    // Another template fits no cost slot; the main piece again unselects everything.
    EXPECT_FALSE(fuse->Placement(other).has_value());
    // Selecting the main piece a second time works as a toggle and empties the page.
    fuse->OnSelectEquip(main);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0}));
    fuse->OnSelectEquip(main);
    fuse->OnSelectEquip(same);
    // One of the two cost slots is still empty, so the button stays hidden.
    EXPECT_FALSE(fuse->btFuse->gameObject()->activeSelf());
    fuse->OnSelectEquip(third);
    EXPECT_EQ(Slots(), (std::vector<int>{main, same, third, 0}));
    EXPECT_TRUE(fuse->btFuse->gameObject()->activeSelf());

    // The main piece keeps its id and goes up one quality, while the two others are destroyed and
    // the slots emptied.
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 2);
    EXPECT_EQ(Data(same), nullptr);
    EXPECT_EQ(Data(third), nullptr);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0}));
    // The consumed ids are listed in slot order.
    EXPECT_EQ(Commits("Equip_Fuse"), (std::vector<Engine::Json>{Engine::Json::parse(IdsJson(main, {same, third}))}));
    auto* result = PopupComp<FuseResult>(FuseResult::ViewName);
    ASSERT_NE(result, nullptr);
    Frames(2);
    EXPECT_FALSE(fuse->eqList->GetShowEquipList()->empty());
    // The list must have been rebuilt after the fuse, or it would still offer a consumed piece.
    for (const auto& e : *fuse->eqList->GetShowEquipList()) {
        EXPECT_NE(e.data->id, same);
    }

    // A tap during the animation skips to the end; the next one closes.
    result->DoClose();
    // The popup is still open here: the first DoClose merely sets the skip flag, and canClose
    // turns true once the end is reached.
    EXPECT_TRUE(result->skipTween());
    Seconds(1);
    EXPECT_TRUE(result->canClose());
    EXPECT_TRUE(result->resultSet->gameObject()->activeSelf());
    // The result compares the level caps of the old and the new quality, 1 and 2.
    EXPECT_EQ(TextAt(Popup(FuseResult::ViewName), "ResultSet/Level/TxtFrom"),
        std::to_string(MgrEquip::getInstance()->GetEquipTemplate(101)->GetQualityMaxLevel(1)));
    EXPECT_EQ(TextAt(Popup(FuseResult::ViewName), "ResultSet/Level/TxtTo"),
        std::to_string(MgrEquip::getInstance()->GetEquipTemplate(101)->GetQualityMaxLevel(2)));
    result->DoClose();
    Frames(1);
    EXPECT_EQ(Popup(FuseResult::ViewName), nullptr);
}

TEST_F(EquipEnhanceTest, AResultWithOneConsumedPieceLeavesTheSecondNodeAndItsLineOut)
{
    // Already at quality 2, because ShowResult is given the main piece as it is after the fuse.
    const int main = Piece(101, 2);
    const int cost = Piece(101, 1);
    EnterMainScene();
    // The popup is created directly, without the fuse page, so that the result can be shown with a
    // single consumed piece.
    Engine::GameObject* popup = ViewStack::getInstance()->CreatePopupView(
        FuseResult::ViewName, Engine::Resources::LoadTemplate("MainScene/Equip/FuseResult"), false);
    auto* result = popup->GetComponent<FuseResult>();
    result->ShowResult(main, {Data(cost)});
    EXPECT_TRUE(result->equipNodes[1]->gameObject()->activeSelf());
    EXPECT_FALSE(result->equipNodes[2]->gameObject()->activeSelf());
    EXPECT_TRUE(result->lightingEffect->gameObject()->activeSelf());
    EXPECT_FALSE(result->lightingEffect2->gameObject()->activeSelf());
    // Left alone it plays to its end by itself.
    Seconds(4);
    // Nobody called DoClose, so the animation ended with the skip flag still unset.
    EXPECT_TRUE(result->canClose());
    EXPECT_FALSE(result->skipTween());
}

TEST_F(EquipEnhanceTest, AWornPieceMayBeTheMainPieceButNeverACostPiece)
{
    const int worn = Piece(101);
    const int a = Piece(101);
    const int b = Piece(101);
    // The hero's slot list and the inventory's mark are both set, as they are for a piece that is
    // really worn.
    MgrPlayer::getInstance()->GetPlayerData(1)->equips = std::vector<int32_t>{worn, 0, 0, 0, 0, 0};
    MgrEquipData::getInstance()->DoEquipToPlayer(*Data(worn), 1);
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // The worn piece matches in template and quality, so being worn is what keeps it out of the
    // cost slots.
    fuse->OnSelectEquip(a);
    EXPECT_FALSE(fuse->Placement(worn).has_value());
    // Frees the main slot, so the worn piece can be selected as the main piece next.
    fuse->DoUnselect(0);
    fuse->OnSelectEquip(worn);
    fuse->OnSelectEquip(a);
    fuse->OnSelectEquip(b);
    fuse->DoFuse();
    EXPECT_EQ(Data(worn)->quality, 2);
    // The fuse raises the piece in place, so hero 1 still wears it afterwards.
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipedPlayerId(*Data(worn)), 1);
}

TEST_F(EquipEnhanceTest, AFuseWhosePiecesWentMeanwhileChangesNothing)
{
    const int main = Piece(101);
    const int a = Piece(101);
    const int b = Piece(101);
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // The field gone indexes the ids array built in each round: 0 is the main piece, 1 the first
    // cost piece.
    struct Case {
        const char* what;
        int gone;
        std::vector<int> after;
    };
    for (const Case& c : {Case{"a cost piece", 1, {main, 0, b, 0}}, Case{"the main piece", 0, {0, 0, 0, 0}}}) {
        // The cost pieces are new in each round, while main is reused because the first case
        // leaves it intact.
        const int ids[3] = {main, Piece(101), Piece(101)};
        // The first round leaves main in its slot. Without this, selecting it again would toggle
        // it off.
        fuse->DoUnselect(0);
        for (int id : ids) {
            fuse->OnSelectEquip(id);
        }
        // The dismantle tab (or anything else) destroys one of them.
        MgrEquipData::getInstance()->DestroyEquipData(*Data(ids[c.gone]));
        std::vector<int> expected = c.after;
        // The ids of the new cost pieces are not known when the table is written, so this row is
        // rebuilt here. Just the slot of the destroyed piece is emptied.
        if (c.gone == 1) {
            expected = {main, 0, ids[2], 0};
        }
        // In the second case main is already gone, hence the null check.
        const int quality = Data(main) != nullptr ? Data(main)->quality : 0;
        // This is where the page meets the stale id. A lost cost piece frees its own slot, but a
        // lost main piece empties them all, since the rule comes from the main piece.
        fuse->DoFuse();
        EXPECT_EQ(Slots(), expected) << c.what;
        EXPECT_FALSE(fuse->btFuse->gameObject()->activeSelf()) << c.what;
        EXPECT_TRUE(Commits("Equip_Fuse").empty()) << c.what;
        EXPECT_EQ(Popup(FuseResult::ViewName), nullptr) << c.what;
        if (Data(main) != nullptr) {
            EXPECT_EQ(Data(main)->quality, quality) << c.what;
        }
        // The pieces that are left must not be consumed by the refused fuse.
        for (int id : ids) {
            if (id != ids[c.gone]) {
                EXPECT_NE(Data(id), nullptr) << c.what;
            }
        }
    }
    (void)a;
    (void)b;
}

TEST_F(EquipEnhanceTest, TheFuseRuleLevelGateAndTheTopQualityRefuse)
{
    const int main = Piece(101, 2);
    const int same = Piece(101, 2);
    const int any = Piece(201, 2);
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // Quality 2 wants account level 3 and [same, any of the quality].
    fuse->OnSelectEquip(main);
    // Slot 1 wants template 101, so this 201 piece skips it and lands in slot 2, although slot 1
    // is still empty.
    fuse->OnSelectEquip(any);
    EXPECT_EQ(Slots(), (std::vector<int>{main, 0, any, 0}));
    fuse->OnSelectEquip(same);
    // The slots are complete, but the account level is below 3.
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 2);
    EXPECT_TRUE(Commits("Equip_Fuse").empty());
    // Level 3 itself is enough, and the selection survived the refusal, so nothing has to be
    // picked again.
    root->dataRoot->level = 3;
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 3);
    // The top quality can never be fused further.
    const int top = Piece(101, 4);
    fuse->OnSelectEquip(top);
    // The button shows with no cost piece at all, so it is DoFuse that must refuse. The one commit
    // counted below is from the earlier fuse.
    EXPECT_TRUE(fuse->btFuse->gameObject()->activeSelf());
    fuse->DoFuse();
    EXPECT_EQ(Data(top)->quality, 4);
    EXPECT_EQ(Commits("Equip_Fuse").size(), 1u);
}

TEST_F(EquipEnhanceTest, AQualityThreeFuseTakesItsThreeCostPiecesAndTheMarkAgrees)
{
    // Quality 3 wants account level 5 and [same, any of the quality, any of the quality].
    const int main = Piece(101, 3);
    const int same = Piece(101, 3);
    const int any = Piece(201, 3);
    root->dataRoot->level = 5;
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // One main slot and three cost slots, which is what this rule needs.
    ASSERT_EQ(fuse->eqComps.size(), 4u);
    // Two others of the quality cover two of the three cost pieces: no mark, no fuse.
    EXPECT_FALSE(fuse->eqList->canFuseEquips().contains(main));
    fuse->OnSelectEquip(main);
    fuse->OnSelectEquip(same);
    fuse->OnSelectEquip(any);
    EXPECT_EQ(Slots(), (std::vector<int>{main, same, any, 0}));
    EXPECT_FALSE(fuse->btFuse->gameObject()->activeSelf());
    // Called directly although the button is hidden: DoFuse must check the slots by itself.
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 3);

    const int another = Piece(301, 3);
    // The piece was added while the page was open, so the list is rebuilt to work out its marks
    // again.
    fuse->eqList->ResetEquipsList();
    Frames(3);
    EXPECT_TRUE(fuse->eqList->canFuseEquips().contains(main));
    fuse->OnSelectEquip(another);
    EXPECT_EQ(Slots(), (std::vector<int>{main, same, any, another}));
    EXPECT_TRUE(fuse->btFuse->gameObject()->activeSelf());
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 4);
    for (int id : {same, any, another}) {
        EXPECT_EQ(Data(id), nullptr) << id;
    }
    EXPECT_EQ(Commits("Equip_Fuse"), (std::vector<Engine::Json>{Engine::Json::parse(IdsJson(main, {same, any, another}))}));
}

TEST_F(EquipEnhanceTest, EveryShippedFuseRuleHasASlotForEachOfItsCostPieces)
{
    EnterMainScene();
    OpenEnhance();
    // One slot is taken by the main piece.
    const size_t costSlots = Fuse()->eqComps.size() - 1;
    int rules = 0;
    // The files are named after their template id, so 101.json is looked up as 101. A name that
    // does not start with a number would make std::stoi throw.
    for (const auto& file : std::filesystem::directory_iterator(TestSupport::DemoAssetsPath() / "Config/Equips")) {
        const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(std::stoi(file.path().stem().string()));
        ASSERT_NE(tmpl, nullptr) << file.path();
        // Some templates may have no fuse rules; they have nothing to check.
        if (tmpl->fuseTmpl == nullptr) {
            continue;
        }
        for (const MgrEquip::EquipFuseTemplate::FuseQualityTemplate& rule : tmpl->fuseTmpl->fuseQualitys) {
            EXPECT_LE(rule.costEquips.size(), costSlots) << file.path();
            ++rules;
        }
    }
    // Guards against passing without having compared a single rule.
    EXPECT_GT(rules, 0);
}

TEST_F(EquipEnhanceTest, APageWithoutASlotForEveryCostPieceRefusesTheRule)
{
    const int main = Piece(101, 3);
    const int same = Piece(101, 3);
    const int a = Piece(201, 3);
    // With this piece the bag holds all three cost pieces, so the missing mark below is due to the
    // slots and not to the stock.
    const int b = Piece(301, 3);
    root->dataRoot->level = 5;
    EnterMainScene();
    OpenEnhance();
    FuseView* fuse = Fuse();
    // The page as it would be with two cost slots.
    fuse->eqComps.resize(3);
    fuse->eqList->ResetEquipsList();
    Frames(3);
    // The rule has three cost pieces and two cost slots are left, so the main piece counts as
    // having no rule. Otherwise a fuse could go through with two of the three paid.
    EXPECT_EQ(fuse->RuleOf(main), nullptr);
    EXPECT_FALSE(fuse->Placement(main).has_value());
    EXPECT_FALSE(fuse->eqList->canFuseEquips().contains(main));
    fuse->OnSelectEquip(main);
    fuse->OnSelectEquip(same);
    fuse->OnSelectEquip(a);
    fuse->DoFuse();
    EXPECT_EQ(Data(main)->quality, 3);
    for (int id : {same, a, b}) {
        EXPECT_NE(Data(id), nullptr) << id;
    }
    EXPECT_TRUE(Commits("Equip_Fuse").empty());
}

TEST_F(EquipEnhanceTest, ABulkDismantlePaysForWhatWasDestroyedAndOnlyThat)
{
    const int a = Piece(101, 1, 1);
    const int b = Piece(201, 2, 1);
    // Not toggled by hand below: the hero filter is what adds it to the selection.
    const int bound = Piece(503, 1, 1);
    const int c = Piece(301, 1, 2);
    root->dataRoot->coin = 0;
    root->dataRoot->iron = 0;
    EnterMainScene();
    EquipEnhanceView* enhance = OpenEnhance();
    enhance->DoSwitchTab(1);
    Frames(2);
    EquipDismantleView* page = Dismantle();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->btDismantle->gameObject()->activeSelf());
    page->OnToggleEquip(a);
    page->OnToggleEquip(b);
    page->OnToggleEquip(c);
    // The second toggle takes c out again, so it counts neither in the totals nor in the
    // dismantle.
    page->OnToggleEquip(c);
    Frames(1);
    // At level 1 there is no refund: quality 1 gives 50 coins and 1 iron, quality 2 gives 120 and
    // 3.
    EXPECT_EQ(page->totalCoin(), 50 + 120);
    EXPECT_EQ(page->totalIron(), 1 + 3);
    EXPECT_TRUE(page->btDismantle->gameObject()->activeSelf());
    // The hero filter adds the pieces bound to a hero once.
    page->DoSelectHero(1);
    page->DoSelectHero(1);
    EXPECT_EQ(page->selectEquips().size(), 3u);
    // The bound piece adds 1 iron to the 4 from before. Counting it for both calls would give 6.
    EXPECT_EQ(page->totalIron(), 5);

    // One selected piece goes meanwhile: it is neither destroyed again nor paid for.
    MgrEquipData::getInstance()->DestroyEquipData(*Data(b));
    // Asks for confirmation first; pressing BtnOk in the alert does the work.
    page->DoDismantle();
    ASSERT_TRUE(Press(Popup(StageAlert::ViewName), "Dialog/BtnOk"));
    // Two quality-1 pieces remain, a and the bound one: 2 x 50 coins and 2 x 1 iron. The totals
    // shown earlier still included b, so the payment must be worked out from what is really
    // destroyed.
    EXPECT_EQ(root->dataRoot->coin, 100);
    EXPECT_EQ(root->dataRoot->iron, 2);
    EXPECT_EQ(Data(a), nullptr);
    EXPECT_EQ(Data(bound), nullptr);
    EXPECT_NE(Data(c), nullptr);
    EXPECT_EQ(Commits("EquipDismantleMult").size(), 1u);
    EXPECT_NE(Popup(EquipDismantleViewResult::ViewName), nullptr);
    EXPECT_TRUE(page->selectEquips().empty());
    EXPECT_EQ(page->totalIron(), 0);

    // Nothing of the selection left: nothing is paid, committed or shown.
    Frames(2);
    // Removes the first result, so the null check at the end can tell whether a second one was
    // opened.
    ViewStack::getInstance()->DestroyPopupView(std::string(EquipDismantleViewResult::ViewName));
    page->OnToggleEquip(c);
    MgrEquipData::getInstance()->DestroyEquipData(*Data(c));
    // Goes straight to the step behind the alert, with a selection whose one piece no longer
    // exists.
    page->DoConfirmDismantle();
    EXPECT_EQ(root->dataRoot->coin, 100);
    EXPECT_EQ(Commits("EquipDismantleMult").size(), 1u);
    EXPECT_EQ(Popup(EquipDismantleViewResult::ViewName), nullptr);
}

TEST_F(EquipEnhanceTest, TheShopSellsForIronOnceAndRefreshesFreeThenForDiamonds)
{
    EnterMainScene();
    MgrEquipShop* shop = MgrEquipShop::getInstance();
    // A reference into the shop's own list, so the change made to an offer further down reaches
    // the page's sale.
    auto& items = *shop->GetShopItems();
    ASSERT_FALSE(items.empty());
    EquipEnhanceView* enhance = OpenEnhance();
    enhance->DoSwitchTab(2);
    Frames(2);
    EquipShopView* page = Engine::FindObjectOfType<EquipShopView>();
    ASSERT_NE(page, nullptr);
    const int price = EquipShopView::Price(items[0].item.paramC);
    // One iron short, so the offer must stay unsold.
    root->dataRoot->iron = price - 1;
    const int before = MgrEquipData::getInstance()->GetEquipQueueLength();
    page->DoSell(0);
    EXPECT_FALSE(items[0].selled);
    root->dataRoot->iron = price;
    page->DoSell(0);
    EXPECT_TRUE(items[0].selled);
    EXPECT_EQ(root->dataRoot->iron, 0);
    EXPECT_EQ(MgrEquipData::getInstance()->GetEquipQueueLength(), before + 1);
    EXPECT_EQ(Commits("EquipShopBuy").size(), 1u);
    EXPECT_TRUE(page->shopItems[0].nodeSelled->gameObject()->activeSelf());
    // The offer is already sold, so a second purchase adds no commit.
    page->DoSell(0);
    EXPECT_EQ(Commits("EquipShopBuy").size(), 1u);
    // An index past the last offer has to be ignored.
    page->DoSell(99);

    // An offer whose piece has no template takes nothing and stays on sale.
    items[1].item.paramA = 999;
    // More than enough iron, so the refusal can come from the unknown template alone.
    root->dataRoot->iron = 100000;
    page->DoSell(1);
    EXPECT_FALSE(items[1].selled);
    EXPECT_EQ(root->dataRoot->iron, 100000);
    EXPECT_EQ(Commits("EquipShopBuy").size(), 1u);
    std::vector<std::string> messages;
    // Refusals from before may have left messages too, so just the last one found is compared.
    for (const StageFloatStr* message : Engine::FindObjectsOfType<StageFloatStr>()) {
        messages.push_back(dynamic_cast<const Engine::Text*>(message->txtStr.get())->text);
    }
    EXPECT_EQ(messages.back(), "This offer is no longer available");

    // The day's free refreshes, then diamonds.
    const int free = shop->GetDailyFreeAmount();
    // Free refreshes queue no EquipShopRefresh commit; the paid one below does.
    for (int i = 0; i < free; ++i) {
        page->DoRefresh();
    }
    EXPECT_FALSE(items.empty());
    // The first offer was sold above, and the refresh has put an unsold one in its place.
    EXPECT_FALSE((*shop->GetShopItems())[0].selled);
    EXPECT_TRUE(Commits("EquipShopRefresh").empty());
    EXPECT_TRUE(page->nodeDiamondRefresh->gameObject()->activeSelf());
    // Exactly one refresh's worth of diamonds: the first call spends it all and the second is
    // refused with nothing left.
    root->dataRoot->diamond = shop->GetDiamondRefreshCost();
    page->DoRefresh();
    EXPECT_EQ(root->dataRoot->diamond, 0);
    EXPECT_EQ(Commits("EquipShopRefresh").size(), 1u);
    page->DoRefresh();
    EXPECT_EQ(Commits("EquipShopRefresh").size(), 1u);
}

} // namespace
