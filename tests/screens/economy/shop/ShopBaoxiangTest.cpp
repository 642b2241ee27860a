/*
 * Opens shop chests through the three ways of paying, key, video and diamonds, and follows the
 * result popup from the closed chest to the summary. The tests press a node's DoBuy or DoAdv and
 * then compare the account in dataRoot, the commits, the log and the popup. Account changes are
 * there right after DoBuy, while a video has to play out first, which is why simulated time is run
 * between steps.
 */
#include "account/MgrPlayer.h"
#include "framework/run/GameLogicGlobal.h"
#include "progression/shop/MgrShop.h"
#include "screens/economy/shop/ShopBaoxiang.h"
#include "screens/economy/shop/ShopBaoxiangNode.h"
#include "screens/economy/shop/ShopBaoxiangResult.h"
#include "screens/economy/shop/ShopBaoxiangResultHero.h"
#include "screens/economy/shop/ShopTestPage.h"

#include <string>

using namespace Game;

namespace {

// Demo chests: 1 (key 1, two videos a day, 60 diamonds) gives 100 coin and 10 souls of hero 1
// (owned from the start, enough for its next star);
// 3 (no key, no video, 300 diamonds) also rolls diamonds and a chest key.
class ShopBaoxiangTest : public TestSupport::ShopTestPage {
protected:
    // Chest numbers start at 1, list indexes at 0. The cast to size_t turns a chest of 0 into a
    // huge index, so it fails the bound check and gives null like a chest past the end.
    ShopBaoxiangNode* Node(int chest)
    {
        ShopBaoxiang* section = SectionComp<ShopBaoxiang>("Baoxiang");
        return section != nullptr && static_cast<size_t>(chest - 1) < section->showNodeList().size()
            ? section->showNodeList()[static_cast<size_t>(chest - 1)].get()
            : nullptr;
    }
    static ShopBaoxiangResult* Result()
    {
        Engine::GameObject* popup = Popup(ShopBaoxiangResult::ViewName);
        return popup != nullptr ? popup->GetComponent<ShopBaoxiangResult>() : nullptr;
    }
    static uint32_t Seed() { return GameLogicGlobal::getInstance()->rand->randSeed(); }
};

TEST_F(ShopBaoxiangTest, KeysWinOverVideosAndTheCommitCarriesTheSeedFromBeforeTheRoll)
{
    OpenShop();
    MgrShop::getInstance()->AddBaoxiangKey(1, 1);
    ShopBaoxiangNode* node = Node(1);
    ASSERT_NE(node, nullptr);
    // The node was built before the key was added, so it gets time to swap its buttons.
    Seconds(0.6);
    EXPECT_TRUE(Shown(node->btKey.get()));
    EXPECT_FALSE(Shown(node->btAdv.get()));
    const uint32_t seed = Seed();
    node->DoBuy();
    EXPECT_EQ(MgrShop::getInstance()->GetBaoxiangKeyAmount(1), 0);
    EXPECT_EQ(root->dataRoot->diamond, 0);
    EXPECT_EQ(root->dataRoot->coin, 100);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(1), 10);
    ASSERT_EQ(Commits("Shop_Baoxiang").size(), 1u);
    // The demo chest's rows are certain: the roll draws nothing, the seed is what the server replays.
    EXPECT_EQ(Commits("Shop_Baoxiang")[0].dump(), "[1," + std::to_string(seed) + "]");
    EXPECT_TRUE(log.Contains("Baoxiang_1"));
    EXPECT_NE(Result(), nullptr);
}

TEST_F(ShopBaoxiangTest, AVideoOpensWithoutDiamondsOrTheirAnalyticsEvent)
{
    OpenShop();
    ShopBaoxiangNode* node = Node(1);
    Frames(1);
    EXPECT_TRUE(Shown(node->btAdv.get()));
    node->DoAdv();
    Seconds(2.5);
    EXPECT_EQ(root->dataRoot->coin, 100);
    EXPECT_EQ(MgrShop::getInstance()->GetBaoxiangAdvAmount(*node->boxTmpl()), 1);
    // The key opening above logs this entry for the same chest; a video must not.
    EXPECT_FALSE(log.Contains("Baoxiang_1"));
    EXPECT_EQ(Commits("Shop_Baoxiang").size(), 1u);
}

TEST_F(ShopBaoxiangTest, DiamondsShortRefuseAndOtherRewardTypesAreNotGrantedButLoggedOnce)
{
    root->CostFuncOpend(1);
    OpenShop();
    ShopBaoxiangNode* node = Node(3);
    ASSERT_NE(node, nullptr);
    node->DoBuy();
    EXPECT_TRUE(Commits("Shop_Baoxiang").empty());
    EXPECT_EQ(Result(), nullptr);

    // Pays for exactly two openings at 300 each, so the balance of 0 below also proves that rolled
    // diamonds were not added.
    root->dataRoot->diamond = 600;
    node->DoBuy();
    Seconds(2);
    node->DoBuy();
    // Diamonds and keys the rolls gave stay out of the account.
    EXPECT_EQ(root->dataRoot->diamond, 0);
    EXPECT_EQ(MgrShop::getInstance()->GetBaoxiangKeyAmount(1), 0);
    EXPECT_EQ(MgrPlayer::getInstance()->GetHeroSoul(2), 10);
    // Two openings, one line: the message is not repeated on the second.
    EXPECT_EQ(log.Count("ShopBaoxiang 3 rolls rewards other than coin and hero souls"), 1);
    EXPECT_EQ(Commits("Shop_Baoxiang").size(), 2u);
}

TEST_F(ShopBaoxiangTest, TheOpeningShowsCardsOneByOneThenTheSummary)
{
    OpenShop();
    root->dataRoot->diamond = 60;
    Node(1)->DoBuy();
    ShopBaoxiangResult* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->ndChest.get()));
    Seconds(1.5);
    // One hero-soul card: the count starts from the souls held before the chest.
    EXPECT_FALSE(Shown(result->ndChest.get()));
    EXPECT_TRUE(Shown(result->ndHeroSoul.get()));
    EXPECT_EQ(result->showIdx(), 0);
    EXPECT_EQ(result->currentSoul(), 10);
    EXPECT_FALSE(result->isFullStar());
    Seconds(1);
    EXPECT_EQ(TextAt(result->gameObject(), "HeroSoul/TxtSoul"), "10/" + std::to_string(static_cast<int>(result->pgSoul->maxValue)));

    // The single card is also the last one, so one DoNext leads straight to the summary; coin has
    // no card and appears there as text.
    result->DoNext();
    EXPECT_TRUE(Shown(result->ndResult.get()));
    std::vector<ShopBaoxiangResultHero*> cards;
    result->gameObject()->GetComponentsInChildren(cards);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(TextAt(result->gameObject(), "Result/Coin/TxtCoin"), "100");
    EXPECT_FALSE(Shown(cards[0]->imgNew.get()));
    result->DoClose();
    // The popup is looked up again only after a frame, which gives the close time to remove it.
    Frames(1);
    EXPECT_EQ(Result(), nullptr);
}

} // namespace
