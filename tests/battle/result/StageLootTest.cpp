/*
 * The run's drops pass through a filter into the win screen's loot list, and from there into cells
 * that choose a widget by the drop's type. Tests fill run.lootDrops and run.diamondUsed before
 * MakeList, because the filtered entries are read straight after the view is made. Cells come
 * later: they need DoAppear and then time, since they fill one after another. The equipment widget
 * is also tested alone, without a list around it.
 */
#include "battle/result/StageLoot.h"
#include "battle/result/StageLootItemCurrency.h"
#include "battle/result/StageLootItemEquip.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

using namespace Game;
using Drop = ExtraDropInstance;

namespace {

// The demo loot list: 800 wide with 200-wide cells (4 columns), 420 high with 200-high rows.
class StageLootTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        TestSupport::MakeMainCanvas();
        run.chapterId = 1;
        // Spent diamonds are taken off the diamond drops, so a count left in the singleton would
        // change the listed amounts.
        run.diamondUsed = 0;
    }

    // Each call instantiates another whole view and leaves it in the scene; the returned list
    // belongs to that view.
    StageLoot* MakeList()
    {
        Engine::GameObject* view = Engine::Instantiate(Engine::Resources::LoadTemplate("Stage/StageWin"));
        return view->transform()->Find("Loot")->gameObject()->GetComponent<StageLoot>();
    }

    // Tells apart a cell with no widget, "-", from a widget that has no TxtValue text, "?".
    // Otherwise it returns the text the player would read.
    static std::string Shown(const StageLootItem& cell)
    {
        const Engine::GameObject* widget = cell.GetShowObj();
        if (widget == nullptr) {
            return "-";
        }
        const Engine::Transform* value = widget->transform()->Find("TxtValue");
        const Engine::Text* text = value != nullptr ? value->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->text : "?";
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
};

TEST_F(StageLootTest, TheListLeavesOutWhatIsNotAnItemAndCountsSpentDiamonds)
{
    struct Case {
        int diamondUsed;
        std::vector<Drop> loot;
        std::vector<int> kept;  // paramA of the entries listed, in order
    };
    // First case: 30 - 10 = 20 diamonds stay and the coin drop of 0 goes. Second: 30 - 30 = 0, so
    // the diamond entry itself goes and the 5 coins stay. Third: chapter parameters and opened
    // functions are no items, so the equipment and the diamonds remain, in their old order.
    const std::vector<Case> cases = {
        {10, {Drop::Create(Drop::Tp_Diamond, 30, 0, 0), Drop::Create(Drop::Tp_Coin, 0, 0, 0)}, {20}},
        {30, {Drop::Create(Drop::Tp_Diamond, 30, 0, 0), Drop::Create(Drop::Tp_Coin, 5, 0, 0)}, {5}},
        {0, {Drop::Create(Drop::Tp_ChapterParam, 3, 1, 0), Drop::Create(Drop::Tp_FuncOpen, 2, 0, 0),
                Drop::Create(Drop::Tp_Equip, 4, 2, 0), Drop::Create(Drop::Tp_Diamond, 7, 0, 0)},
            {4, 7}},
    };
    for (const Case& c : cases) {
        run.diamondUsed = c.diamondUsed;
        run.lootDrops = c.loot;
        std::vector<int> kept;
        for (const Drop& d : MakeList()->lootDrops()) {
            kept.push_back(d.paramA);
        }
        // diamondUsed differs in each case, so printing it tells which one failed.
        EXPECT_EQ(kept, c.kept) << c.diamondUsed;
    }
}

TEST_F(StageLootTest, CellsFillOnlyOnScreenAppearingOneAfterAnotherAndPickAWidgetByType)
{
    run.lootDrops.clear();
    for (int i = 1; i <= 11; ++i) {
        run.lootDrops.push_back(Drop::Create(Drop::Tp_Coin, i, 0, 0));
    }
    run.lootDrops.push_back(Drop::Create(40, 1, 0, 0));  // a reward type without a widget
    StageLoot* list = MakeList();
    Frames(3);
    EXPECT_TRUE(list->cells().empty());  // nothing before the view has appeared

    list->DoAppear();
    Frames(2);
    // 420 high shows three rows of four.
    ASSERT_EQ(list->cells().size(), 12u);
    EXPECT_EQ(Shown(*list->cells()[0]), "1");  // the first appears at once
    EXPECT_EQ(Shown(*list->cells()[5]), "-");
    // Cells fill in index order with a pause between them: by 0.5 s the sixth has its widget but
    // the eleventh has not, and by 1.2 s the eleventh has it too.
    Seconds(0.5);
    EXPECT_EQ(Shown(*list->cells()[5]), "6");
    EXPECT_EQ(Shown(*list->cells()[10]), "-");
    Seconds(0.7);
    EXPECT_EQ(Shown(*list->cells()[10]), "11");
    EXPECT_EQ(Shown(*list->cells()[11]), "-");  // an empty cell for the unknown type
    // The cell object stays active, so a type without a widget still keeps its place in the grid.
    EXPECT_TRUE(list->cells()[11]->gameObject()->activeSelf());
}

TEST_F(StageLootTest, CoinsShowTheirStarAndPowerBonusApart)
{
    run.lootDrops = {Drop::Create(Drop::Tp_Coin, 100, 0, 0), Drop::Create(Drop::Tp_Diamond, 100, 0, 0)};
    StageLoot* list = MakeList();
    list->DoAppear();
    Seconds(0.5);
    ASSERT_EQ(list->cells().size(), 2u);
    for (const auto& cell : list->cells()) {
        // GetShowObj gives null until a cell is filled, so the half second above has to cover the
        // turns of both cells.
        const auto* widget = cell->GetShowObj()->GetComponent<StageLootItemCurrency>();
        ASSERT_NE(widget, nullptr);
        // The demo account has no star or power bonus yet: nothing is shown apart.
        EXPECT_FALSE(widget->txtValueAdd->gameObject()->activeSelf());
    }
}

TEST_F(StageLootTest, AnEquipmentCellShowsItsQualityTypeTagAndIcon)
{
    Engine::GameObject* cell = Engine::Instantiate(Engine::Resources::LoadTemplate("Stage/LootItemEquip"));
    auto* equip = cell->GetComponent<StageLootItemEquip>();
    // 301 picks the icon, and 4 is the quality that picks the base picture, as the paths below
    // show.
    equip->Show(Drop::Create(Drop::Tp_Equip, 301, 4, 0));
    // Compares sprites by the asset path they came from, which also makes a failure readable.
    const auto path = [](const Engine::Ref<Engine::Image>& image) { return Engine::Resources::PathOf(image->sprite.get()); };
    EXPECT_EQ(path(equip->imgQualityBase), "MainScene/Equip/quality4");
    EXPECT_TRUE(equip->imgQualityHigh->gameObject()->activeSelf());
    // The overlay's number is not the quality itself: quality 4 has its own base but is paired
    // with quality1half.
    EXPECT_EQ(path(equip->imgQualityHigh), "MainScene/Equip/quality1half");
    EXPECT_EQ(path(equip->imgTag), "MainScene/Equip/eqType3");
    EXPECT_EQ(path(equip->imgIcon), "MainScene/Equips/301");
    // Equipment for any hero has no sub-type tag.
    EXPECT_FALSE(equip->subTypeTag->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("not exist"));
}

} // namespace
