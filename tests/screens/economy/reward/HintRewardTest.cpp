/*
 * Builds a reward hint by hand and checks how it lays out more rows than its slot set can take. A
 * cell template parsed from JSON is placed once per slot, the chosen slot set gives the positions
 * and widens the background, and icon slots beyond a row's own icon list are hidden.
 */
#include "engine/Engine.h"
#include "engine/Serializer.h"
#include "engine/ui/RectTransform.h"
#include "screens/economy/reward/HintReward.h"
#include "screens/economy/reward/HintRewardComp.h"
#include "support/EngineTest.h"

#include <memory>
#include <vector>

using namespace Game;

namespace {

class HintRewardTest : public TestSupport::EngineTest {};

TEST_F(HintRewardTest, FourRowsTakeTheThreeSlotSetAndAnEmptyIconSlotIsHidden)
{
    std::unique_ptr<Engine::GameObject> cell;
    Engine::Serializer::BuildTemplate(Engine::Json::parse(R"({"name":"Cell",
        "transform":{"type":"Engine.RectTransform"},
        "components":[{"type":"Game.HintRewardComp","icons":[{"ref":"A"},{"ref":"B"}]}],
        "children":[{"name":"A","components":[{"type":"Engine.Image"}]},{"name":"B","components":[{"type":"Engine.Image"}]}]})"),
        [&](std::unique_ptr<Engine::GameObject> t) { cell = std::move(t); });
    ASSERT_NE(cell, nullptr);

    Engine::GameObject* obj = Engine::GameObject::Create("Hint");
    // The object stays inactive while the component is added and wired, so it goes live only with
    // its background, prefab and slot sets in place.
    obj->SetActive(false);
    HintReward* hint = obj->AddComponent<HintReward>();
    Engine::GameObject* back = Engine::GameObject::Create("Bg");
    back->transform()->SetParent(obj->transform(), false);
    hint->bg = back->AddComponent<Engine::RectTransform>();
    hint->bg->SetSizeDelta({300.0f, 200.0f});
    hint->nodeReward = hint->bg;
    // Lent as a raw pointer: the test's unique_ptr keeps ownership, so the template must stay
    // alive until Show has run.
    hint->rwdPrefab = cell.get();
    RewardPosition three;
    three.anchorPos = {{-100.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 0.0f}};
    three.sizeDelta = {50.0f, 0.0f};
    RewardPosition five;
    five.anchorPos = {{-200.0f, 0.0f}, {-100.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 0.0f}, {200.0f, 0.0f}};
    five.sizeDelta = {250.0f, 0.0f};
    hint->rewardPositions = {three, five};
    obj->SetActive(true);

    MgrBattlePass::BattlePassReward reward;
    reward.title = "Reward";
    reward.shows.emplace();
    for (int i = 0; i < 4; ++i) {
        MgrBattlePass::BattlePassReward::DropShow row;
        row.icons = std::vector<std::string>{"Coin"};
        row.amount = std::to_string(i);
        reward.shows->push_back(row);
    }
    hint->Show(reward);
    std::vector<HintRewardComp*> cells;
    obj->GetComponentsInChildren(cells, true);
    ASSERT_EQ(cells.size(), 3u); // the fourth row has no slot
    EXPECT_EQ(static_cast<Engine::RectTransform*>(cells[2]->transform())->anchoredPosition(), Engine::Vector2(100.0f, 0.0f));
    // The slot set's sizeDelta is added to the background's own: 300 + 50 = 350 wide and 200 + 0 =
    // 200 high. The five-slot set would have given a width of 550.
    EXPECT_EQ(hint->bg->sizeDelta(), Engine::Vector2(350.0f, 200.0f));
    EXPECT_TRUE(cells[0]->icons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[0]->icons[1]->gameObject()->activeSelf());
}

} // namespace
