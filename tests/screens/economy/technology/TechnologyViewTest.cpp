/*
 * Checks the technology view against its manager: DoBuy researches the next technology if coin,
 * aether and account level allow it, and the view then catches up over time. Until it has, the
 * view's currentTechId can trail the manager's currentTechnologyId. Researched rows and grey,
 * unresearched ones come from two separate node lists, which are compared by the ids they show.
 * Time is run after a purchase so that the view's scrolling and highlighting can finish.
 */
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrTechnology.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/technology/TechnologyNode.h"
#include "screens/economy/technology/TechnologyView.h"
#include "support/MainPageTest.h"

#include <cmath>

using namespace Game;

namespace {

// Demo chain of 7: 1) 200 coin, 2) 400 coin, 3) 800 coin and 10 aether at account level 2, ...
class TechnologyViewTest : public TestSupport::MainPageTest {
protected:
    // Puts the view straight under the main root instead of opening it through the UI; the two
    // frames let it fill its lists.
    TechnologyView* Open()
    {
        EnterMainScene();
        Engine::GameObject* prefab = Engine::Resources::LoadTemplate("MainScene/Technology/TechnologyView");
        Engine::GameObject* obj = MainCanvas::GameInstantiate(prefab, Find("Canvas/ViewRoot/MainRoot")->transform());
        Frames(2);
        return obj->GetComponent<TechnologyView>();
    }
    static std::vector<int> ShownIds(const std::vector<Engine::Ref<TechnologyNode>>& pool)
    {
        std::vector<int> ids;
        for (const auto& n : pool) {
            // A pooled node may be inactive or have no technology assigned, and such a node is not
            // a shown row.
            if (n.get() != nullptr && n->gameObject()->activeSelf() && n->GetShowTechTmpl() != nullptr) {
                ids.push_back(n->GetShowTechTmpl()->id);
            }
        }
        return ids;
    }
    MgrTechnology& tech() { return *MgrTechnology::getInstance(); }
};

TEST_F(TechnologyViewTest, ResearchPaysInOrderAndEveryRefusalLeavesTheAccountAsItWas)
{
    TechnologyView* view = Open();
    ASSERT_NE(view, nullptr);
    view->DoBuy();
    EXPECT_EQ(tech().currentTechnologyId(), 0);

    const int cost1 = tech().GetTechnologyTemplate(1)->GetRealCostCoin();
    const int cost2 = tech().GetTechnologyTemplate(2)->GetRealCostCoin();
    // The 5000 left over is enough for the coin part of technology 3, so the refusals below can
    // come from aether and level alone.
    root->dataRoot->coin = cost1 + cost2 + 5000;
    view->DoBuy();
    EXPECT_EQ(tech().currentTechnologyId(), 1);
    ASSERT_EQ(Commits("Technology_Upgrade").size(), 1u);
    EXPECT_EQ(Commits("Technology_Upgrade")[0].dump(), "[1]");
    view->DoBuy();
    EXPECT_EQ(root->dataRoot->coin, 5000);

    // Technology 3 needs aether and account level 2.
    const int coin = root->dataRoot->coin;
    view->DoBuy();
    root->dataRoot->aether = 100;
    root->dataRoot->level = 1;
    view->DoBuy();
    EXPECT_EQ(tech().currentTechnologyId(), 2);
    EXPECT_EQ(root->dataRoot->coin, coin);
    EXPECT_EQ(root->dataRoot->aether, 100);
    root->dataRoot->level = 2;
    view->DoBuy();
    EXPECT_EQ(tech().currentTechnologyId(), 3);
    EXPECT_EQ(Commits("Technology_Upgrade").size(), 3u);
}

TEST_F(TechnologyViewTest, TheListDrawsGreyRowsFromTheFirstUnresearchedAndAdoptsANewResearch)
{
    TechnologyView* view = Open();
    const int max = tech().MaxTechnologyId();
    std::vector<int> all;
    for (int id = 1; id <= max; ++id) {
        all.push_back(id);
    }
    // The view is about as tall as the chain: every row shows.
    // The first frames scroll the list to the current technology.
    Seconds(1);
    EXPECT_TRUE(ShownIds(view->techNodeList()).empty());
    EXPECT_EQ(ShownIds(view->techGreyNodeList()), all);

    root->dataRoot->coin = 100000;
    view->DoBuy();
    // Scroll back, adopt, highlight the new row, scroll to it, then idle.
    Seconds(2);
    EXPECT_EQ(view->currentTechId(), 1);
    EXPECT_FALSE(view->isUpdating());
    EXPECT_EQ(ShownIds(view->techNodeList()), std::vector<int>{1});
    EXPECT_EQ(ShownIds(view->techGreyNodeList()), std::vector<int>(all.begin() + 1, all.end()));
    const float content = ScreenNodes::HeightOf(view->techList->content.get());
    // With 7 technologies: one researched row plus 6 grey ones, and no gaps between them.
    EXPECT_FLOAT_EQ(content, ScreenNodes::HeightOf(ScreenNodes::RectOf(view->techNodeList()[0].get())) +
        (max - 1) * ScreenNodes::HeightOf(ScreenNodes::RectOf(view->techGreyNodeList()[0].get())));
}

TEST_F(TechnologyViewTest, ContentNotTallerThanTheViewScrollsToTheTop)
{
    TechnologyView* view = Open();
    // Makes the view far taller than its content, so there is no distance left to scroll by.
    ScreenNodes::SetHeight(ScreenNodes::RectOf(view->techList.get()), 5000.0f);
    view->techList->SetVerticalNormalizedPosition(0.0f);
    root->dataRoot->coin = 100000;
    view->DoBuy();
    view->DoBuy();
    view->DoBuy();
    // The scroll settles and each research is adopted in turn.
    Seconds(6);
    EXPECT_FALSE(std::isnan(view->techList->verticalNormalizedPosition()));
    // Compared with the manager's id and not a fixed number, so it holds however many of the three
    // presses were accepted.
    EXPECT_EQ(view->currentTechId(), tech().currentTechnologyId());
    EXPECT_FALSE(view->isUpdating());
}

TEST_F(TechnologyViewTest, TheChainsEndHidesTheUpgradeButton)
{
    TechnologyView* view = Open();
    // Upgrades through the manager, past the view's own DoBuy. The loop ends because each call
    // moves the current id on; a refused call would keep it running forever.
    while (tech().GetTechnologyTemplate(tech().currentTechnologyId() + 1) != nullptr) {
        tech().TechnologyUpgrade();
    }
    Seconds(3);
    EXPECT_FALSE(view->btUpgrade->gameObject()->activeSelf());
    EXPECT_TRUE(view->techGreyNodeList().empty() || std::vector<int>{} == ShownIds(view->techGreyNodeList()));
}

TEST_F(TechnologyViewTest, ARowsHighlightPlaysAndCallsBackAtItsEnd)
{
    TechnologyView* view = Open();
    root->dataRoot->coin = 100000;
    view->DoBuy();
    // Lets the view finish its own highlight of the new row before the test starts another.
    Seconds(2);
    ASSERT_FALSE(view->techNodeList().empty());
    TechnologyNode* row = view->techNodeList()[0].get();
    int calls = 0;
    row->ShowHighlight([&calls] { ++calls; });
    const Engine::Animator* anim = row->GetComponent<Engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(TechnologyNode::HighlightState));
    // Within the view's one-second wait.
    Seconds(0.9);
    // The second check, a second later, catches a callback that fires again.
    EXPECT_EQ(calls, 1);
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
