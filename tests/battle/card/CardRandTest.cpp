/*
 * Drives the card draw, the faces its cards carry and the chest reward, and judges them mainly by
 * the loot records they leave in the run. A test registers drop templates with Leaf and Root,
 * builds a component, opens it through mission parameter 1 and then calls its Do methods. Run,
 * mission manager and template manager are shared with the code under test, so SetUp resets loot,
 * generators and templates. A test that opens a second screen first puts the parameter back to 0,
 * because closing leaves it at 1 and the next screen's condition would already hold.
 */
#include "battle/card/CardRand.h"
#include "battle/card/GBLReward.h"
#include "battle/mission/MissionManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "progression/ExtraDropMgr.h"
#include "screens/economy/card/CardCurrency.h"
#include "screens/economy/card/CardEquip.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Game;

namespace {

// A card draw of three cards opened by mission parameter 1, dealing coins from drop 20.
class CardRandTest : public TestSupport::EngineTest {
protected:
    // The tables and both faces are written before UseAssets names the folder, and a test may
    // still add a table to it later. The run object outlives a test, so its counts, seed and loot
    // are set here instead of being assumed.
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        TestSupport::WriteAsset(root, "Faces/Coin.prefab", R"({"name":"Coin","components":[{"type":"Game.CardCoin"}]})");
        TestSupport::WriteAsset(root, "Faces/Equip.prefab", R"({"name":"Equip","components":[{"type":"Game.CardEquip"}]})");
        UseAssets(root);
        run.missionCount = 1;
        run.roomCount = 1;
        // Lets go of a generator that an earlier test may have made active; a test that wants one
        // sets its own.
        run.SetActiveRand(nullptr);
        run.rand->SetRandSeed(777);
        run.lootDrops.clear();
        // Templates registered by an earlier test would still answer to their ids; the tests reuse
        // 20 to 25 with other amounts.
        ExtraDropMgr::getInstance()->Clear();
        squad = TestSupport::MakeBattleSquad(1, 100);
        Frames(1);
    }

    // Registers a reward that pays its amount in parameter A. The probability is high enough that
    // the roll hits under the seeds used here, so tests can expect exact deals. Type 1 is the one
    // LootCoins adds up. The chest tests pass an empty face, as their rewards are shown in slots
    // and not on cards.
    static void Leaf(int id, int amount, const std::string& face = "Faces/Coin", int type = 1)
    {
        auto leaf = std::make_shared<ExtraDropTemplate>();
        leaf->id = id;
        leaf->probability = 100000000;
        leaf->prefabPath = face;
        leaf->dropType = type;
        leaf->dropParamA = amount;
        ExtraDropMgr::getInstance()->SetExtraDropTemplate(leaf);
    }
    // A root carries only the ids of its leaves, with no face or amount of its own. Rewards are
    // dealt in the order of the list: {21, 22, 23} with 10, 20 and 40 puts 10 on the first card.
    // An empty list is a valid template that deals nothing.
    static void Root(int id, const std::vector<int>& leaves)
    {
        auto root = std::make_shared<ExtraDropTemplate>();
        root->id = id;
        root->subIds = leaves;
        ExtraDropMgr::getInstance()->SetExtraDropTemplate(root);
    }

    // Returns the component and not the object, so the result can go straight into a card, button
    // or slot field.
    template <class T>
    static T* Child(Engine::GameObject* parent, const std::string& name)
    {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child->AddComponent<T>();
    }
    // For plain objects of which the tests read no more than the active flag, or that serve as a
    // parent.
    static Engine::GameObject* Node(Engine::GameObject* parent, const std::string& name)
    {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // The object stays inactive until the conditions, cards and nodes are set, so the component
    // first runs with all of them in place. The draw does not open here: the caller follows with
    // Open. An id without template or rewards is allowed and leaves the draw shut.
    CardRand* MakeDraw(int cards, int dropId = 20)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("CardRand");
        obj->SetActive(false);
        CardRand* draw = obj->AddComponent<CardRand>();
        TriggerCondition open;
        open.conditionType = TriggerCondition::Type_MissionParam;
        open.param = 1;
        open.value = 1;
        draw->conditions = std::vector<TriggerCondition>{open};
        draw->extraDropId = dropId;
        // With 0 the draw does not shuffle by itself, so tests can look at the deal in its first
        // order and call DoDraw when they choose.
        draw->autoDrawTime = 0.0f;
        for (int i = 0; i < cards; ++i) {
            CardRandNode* card = Child<CardRandNode>(obj, "Card" + std::to_string(i));
            card->nodeResult = Node(card->gameObject(), "Result")->transform();
            draw->cardComps.emplace_back(card);
        }
        draw->ndAppear = Node(obj, "Appear");
        draw->ndDraw = Node(obj, "Draw");
        draw->ndTake = Node(obj, "Take");
        draw->ndTakeAll = Node(obj, "TakeAll");
        draw->ndScreenClose = Node(obj, "ScreenClose");
        draw->btClose = Child<Engine::Button>(obj, "BtnClose");
        obj->SetActive(true);
        return draw;
    }

    // Conditions are checked at intervals, so a screen is not yet open right after the parameter
    // changes; 0.4 seconds covers a check. The screen has to exist before this call.
    void Open()
    {
        Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
        Seconds(0.4);
    }

    // The coins of every loot record.
    int LootCoins() const
    {
        int coins = 0;
        for (const ExtraDropInstance& drop : run.lootDrops) {
            // Other types count as 0: a coin record of 100 beside an equipment record whose
            // parameter A is 1001 gives 100, not 1101.
            coins += drop.type == 1 ? drop.paramA : 0;
        }
        return coins;
    }

    // One entry per card slot, in slot order, with 0 for a card without a face: two rewards on
    // three cards give two amounts and a 0. Each face present must carry a CardCoin, as its amount
    // is read directly.
    static std::vector<int> Amounts(const CardRand& draw)
    {
        std::vector<int> out;
        for (const auto& card : draw.cardComps) {
            const Engine::GameObject* face = card->randResult();
            out.push_back(face != nullptr ? face->GetComponent<CardCoin>()->amount() : 0);
        }
        return out;
    }

    std::filesystem::path root;
    // Bound when the fixture is constructed, before SetUp runs. It refers to the one shared run,
    // so what a test writes here is seen by the draw and lasts beyond the test.
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

// Follows one draw through its whole life: deal, shuffle, free pick, refused second pick, paid
// rest, closing tap.
TEST_F(CardRandTest, OnePickTakesOneRewardTheSecondIsRefusedAndPayingTakesTheRest)
{
    Leaf(21, 10);
    Leaf(22, 20);
    Leaf(23, 40);
    Root(20, {21, 22, 23});
    CardRand* draw = MakeDraw(3);
    Open();
    ASSERT_TRUE(draw->gameObject()->activeSelf());
    EXPECT_TRUE(squad->IsGameLocked());
    // Until the shuffle the rewards lie in leaf order.
    EXPECT_EQ(Amounts(*draw), (std::vector<int>{10, 20, 40}));
    // Picks and taps count for nothing before the shuffle.
    draw->DoSelect(0);
    draw->DoTap();
    EXPECT_EQ(LootCoins(), 0);

    draw->DoDraw();
    ASSERT_TRUE(draw->isDrawed());
    EXPECT_TRUE(draw->ndDraw->activeSelf());
    EXPECT_FALSE(draw->ndAppear->activeSelf());
    // Where each reward lands depends on the seed, so the test reads the layout and compares the
    // pick with slot 1 of it.
    const std::vector<int> shuffled = Amounts(*draw);
    draw->DoSelect(1);
    EXPECT_EQ(LootCoins(), shuffled[1]);
    EXPECT_TRUE(draw->btClose->gameObject()->activeSelf());
    EXPECT_TRUE(draw->ndTake->activeSelf());
    draw->DoSelect(2); // a second pick without paying takes nothing
    EXPECT_EQ(LootCoins(), shuffled[1]);

    draw->DoTakeAll();
    // 10 + 20 + 40 = 70 whichever card was picked first: the picked one is not paid a second time.
    EXPECT_EQ(LootCoins(), 70);
    EXPECT_TRUE(draw->ndTakeAll->activeSelf());
    draw->DoTap();
    EXPECT_FALSE(squad->IsGameLocked());
    // Closing does not reset the parameter that opened the draw.
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(1), 1);
}

// Only the run generator is reseeded, since SetUp left no other one active. Both passes must start
// from the same state, so the first draw is closed and destroyed before the second is made.
TEST_F(CardRandTest, TheSameGeneratorsDealAndShuffleTheSame)
{
    Leaf(21, 10);
    Leaf(22, 20);
    Leaf(23, 40);
    Root(20, {21, 22, 23});
    std::vector<std::vector<int>> seen;
    for (int pass = 0; pass < 2; ++pass) {
        run.rand->SetRandSeed(4242);
        CardRand* draw = MakeDraw(3);
        Open();
        draw->DoDraw();
        seen.push_back(Amounts(*draw));
        draw->DoSelect(0);
        draw->DoClose();
        Mission::MissionManager::getInstance()->SetMissionParam(1, 0);
        Engine::Destroy(draw->gameObject());
        Frames(1);
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// The three seed pairs change one generator at a time: the second pair differs from the first in
// the run seed, the third in the active seed. This keeps the two sources apart, as a roll taken
// from the wrong one would move a seed that must stand still.
TEST_F(CardRandTest, TheDealDrawsFromTheActiveGeneratorAndTheShuffleFromTheRunGenerator)
{
    for (const int id : {21, 22, 23, 24, 25}) {
        // Id 21 pays 10 and id 25 pays 50, so an amount tells which leaf it came from.
        Leaf(id, (id - 20) * 10);
    }
    Root(20, {21, 22, 23, 24, 25});
    for (const auto& [activeSeed, runSeed] : std::vector<std::pair<uint32_t, uint32_t>>{{11, 500}, {11, 501}, {12, 500}}) {
        auto active = std::make_shared<GameRandom>();
        active->SetRandSeed(activeSeed);
        run.SetActiveRand(active);
        run.rand->SetRandSeed(runSeed);
        CardRand* draw = MakeDraw(5);
        Open();
        // The deal's rolls come from the active generator and leave the run generator alone.
        EXPECT_NE(active->randSeed(), activeSeed);
        EXPECT_EQ(run.rand->randSeed(), runSeed);
        std::vector<int> dealt = Amounts(*draw);
        ASSERT_EQ(dealt, (std::vector<int>{10, 20, 30, 40, 50}));
        // The shuffle, replayed on a copy of the run generator: one draw per dealt card.
        GameRandom probe = *run.rand;
        // Each step swaps slot i with one drawn from the whole row, not just from the slots still
        // to come, so a reward can move more than once. If the first draw gives 3, {10, 20, 30,
        // 40, 50} becomes {40, 20, 30, 10, 50}. DoDraw must make the same draws in the same order
        // for the layouts to match.
        for (size_t i = 0; i < dealt.size(); ++i) {
            std::swap(dealt[i], dealt[static_cast<size_t>(probe.Range(0, static_cast<int>(dealt.size()) - 1))]);
        }
        const uint32_t activeBefore = active->randSeed();
        draw->DoDraw();
        EXPECT_EQ(Amounts(*draw), dealt);
        // Equal seeds afterwards mean that the shuffle advanced the run generator just as far as
        // the replay did, with no extra draw.
        EXPECT_EQ(run.rand->randSeed(), probe.randSeed());
        EXPECT_EQ(active->randSeed(), activeBefore);
        draw->DoSelect(0);
        draw->DoClose();
        Mission::MissionManager::getInstance()->SetMissionParam(1, 0);
        Engine::Destroy(draw->gameObject());
        Frames(1);
    }
    // The shared run would otherwise keep the last pass's generator active.
    run.SetActiveRand(nullptr);
}

// The card left over is hidden, stays out of the shuffle and cannot be picked.
TEST_F(CardRandTest, FewerRewardsThanCardsShuffleAndTakeOnlyTheDealtOnes)
{
    Leaf(21, 10);
    Leaf(22, 20);
    Root(20, {21, 22});
    CardRand* draw = MakeDraw(3);
    Open();
    EXPECT_EQ(draw->dealtCount(), 2);
    EXPECT_FALSE(draw->cardComps[2]->gameObject()->activeSelf());
    draw->DoDraw();
    const std::vector<int> shuffled = Amounts(*draw);
    EXPECT_EQ(shuffled[2], 0); // the third card never holds a reward
    // 10 + 20 in either order: the shuffle neither loses nor doubles a reward.
    EXPECT_EQ(shuffled[0] + shuffled[1], 30);
    draw->DoSelect(2); // not a dealt card
    EXPECT_EQ(LootCoins(), 0);
    draw->DoSelect(0);
    draw->DoTakeAll();
    EXPECT_EQ(LootCoins(), 30);
    EXPECT_TRUE(draw->ndTakeAll->activeSelf());
}

// Id 20 has a template without leaves, id 99 has no template. MakeDraw activates the object, so an
// inactive one afterwards means the draw hid itself.
TEST_F(CardRandTest, ADrawWithoutTemplateOrRewardDoesNotOpen)
{
    Root(20, {});
    for (const int dropId : {20, 99}) {
        CardRand* draw = MakeDraw(3, dropId);
        Open();
        EXPECT_FALSE(draw->gameObject()->activeSelf());
        EXPECT_FALSE(squad->IsGameLocked());
        Mission::MissionManager::getInstance()->SetMissionParam(1, 0);
        Engine::Destroy(draw->gameObject());
        Frames(1);
    }
    // Both cases look the same on screen; the log tells them apart.
    EXPECT_TRUE(log.Contains("extra drop template id 99 not exist"));
    EXPECT_TRUE(log.Contains("extra drop template id 20 deals no card"));
}

// A draw that names a table of its own rolls that table, not the chapter's; a table that does not
// load opens nothing.
TEST_F(CardRandTest, ADrawWithATableOfItsOwnRollsItAndAMissingTableDoesNotOpen)
{
    // The registered id 21 pays 10 and root 20 has one leaf, so two dealt cards and a payout of 77
    // or 33 can only come from the draw's own table.
    Leaf(21, 10);
    Root(20, {21});
    TestSupport::WriteAsset(root, "Tables/Own.json",
        R"({"configs":[{"id":20,"subIds":[21,22]},)"
        R"({"id":21,"probability":100000000,"prefabPath":"Faces/Coin","dropType":1,"dropParamA":77},)"
        R"({"id":22,"probability":100000000,"prefabPath":"Faces/Coin","dropType":1,"dropParamA":33}]})");
    CardRand* draw = MakeDraw(3);
    draw->extraDropConfigPath = "Tables/Own";
    Open();
    ASSERT_TRUE(draw->gameObject()->activeSelf());
    EXPECT_EQ(draw->dealtCount(), 2);
    draw->DoDraw();
    draw->DoSelect(0);
    // The shuffle may put either reward on card 0.
    EXPECT_TRUE(LootCoins() == 77 || LootCoins() == 33) << LootCoins();
    draw->DoClose();
    Mission::MissionManager::getInstance()->SetMissionParam(1, 0);
    Engine::Destroy(draw->gameObject());
    Frames(1);

    // Root 20 was registered above, so a draw that stays shut shows that a missing table does not
    // fall back to it.
    CardRand* lost = MakeDraw(3);
    lost->extraDropConfigPath = "Tables/Missing";
    Open();
    EXPECT_FALSE(lost->gameObject()->activeSelf());
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_TRUE(log.Contains("Extra drop config Tables/Missing not exist"));
}

// After Open and 4.5 seconds at most 4.9 have passed, short of the 5 second limit; one more second
// takes it past. The squad is locked all the while, so the countdown cannot depend on battle time.
TEST_F(CardRandTest, TheAutoDrawRunsOnRealTimeDuringTheLock)
{
    Leaf(21, 10);
    Root(20, {21});
    CardRand* draw = MakeDraw(1);
    draw->autoDrawTime = 5.0f;
    Open();
    ASSERT_TRUE(squad->IsGameLocked());
    Seconds(4.5);
    EXPECT_FALSE(draw->isDrawed());
    Seconds(1.0);
    EXPECT_TRUE(draw->isDrawed());
}

TEST_F(CardRandTest, FacesKeepTheirRewardAndAMissingEquipmentLeavesTheCardEmpty)
{
    GameGlobalParam::getInstance()->ExtraDropParamA = 120;
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    CardCoin* face = coin->AddComponent<CardCoin>();
    // The face took its 120 when it was added; a later change of the shared parameter must not
    // reach it, or cards dealt one after another would all show the last reward.
    GameGlobalParam::getInstance()->ExtraDropParamA = 5;
    EXPECT_EQ(face->amount(), 120);
    face->DoTakeResult();
    EXPECT_EQ(LootCoins(), 120);

    // An id for which no equipment template exists.
    GameGlobalParam::getInstance()->ExtraDropParamA = 987654;
    GameGlobalParam::getInstance()->ExtraDropParamB = 0;
    Engine::GameObject* piece = Engine::GameObject::Create("Equip");
    CardEquip* equip = piece->AddComponent<CardEquip>();
    EXPECT_FALSE(equip->hasTemplate());
    EXPECT_TRUE(log.Contains("EquipTemplate 987654 not exist"));
    // The coin taken above is already on record, so the size is compared with this one and not
    // with zero.
    const size_t before = run.lootDrops.size();
    equip->DoTakeResult();
    EXPECT_EQ(run.lootDrops.size(), before);
}

// Adds a chest with two rows, normal from drop 30 and extra from drop 31, to the card fixture and
// its coin helpers.
class GBLRewardTest : public CardRandTest {
protected:
    // Each row gets a single slot, so a second reward in a row has nowhere to be shown. As in
    // MakeDraw, the object is activated only after its fields are set.
    GBLReward* MakeChest()
    {
        Engine::GameObject* obj = Engine::GameObject::Create("GBLReward");
        obj->SetActive(false);
        GBLReward* chest = obj->AddComponent<GBLReward>();
        TriggerCondition open;
        open.conditionType = TriggerCondition::Type_MissionParam;
        open.param = 1;
        open.value = 1;
        chest->conditions = std::vector<TriggerCondition>{open};
        chest->normalDropId = 30;
        chest->extraDropId = 31;
        chest->ndChest = Node(obj, "Chest");
        chest->ndUI = Node(obj, "UI");
        chest->chestImage = Child<Engine::Image>(chest->ndChest.get(), "Image");
        chest->normalItems.emplace_back(Child<StageLootItem>(chest->ndUI.get(), "Normal1"));
        chest->extraItems.emplace_back(Child<StageLootItem>(chest->ndUI.get(), "Extra1"));
        obj->SetActive(true);
        return chest;
    }
};

TEST_F(GBLRewardTest, TheChestTakesRealTimeUnderTheLockAndTheFreeButtonTakesOnlyTheNormalRow)
{
    Leaf(32, 25, "", 1);
    Leaf(33, 7, "", 1);
    Root(30, {32, 33});
    Leaf(34, 100, "", 1);
    Root(31, {34});
    GBLReward* chest = MakeChest();
    Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
    MissionObject::DirectTrigger(MissionObject::DirectTriggerTagDropUI); // opened now, not at the next check
    ASSERT_TRUE(squad->IsGameLocked());
    ASSERT_EQ(chest->normalDrops().size(), 2u);
    ASSERT_EQ(chest->extraDrops().size(), 1u);
    // More records than slots: the second normal reward is not shown but still taken.
    EXPECT_TRUE(chest->isChestPlaying());
    EXPECT_FALSE(chest->ndUI->activeSelf());
    // The chest was opened directly, so its time is counted from a known moment: still playing
    // after 1.35 seconds, over after 1.45.
    Seconds(1.35);
    EXPECT_TRUE(chest->isChestPlaying());
    Seconds(0.1);
    EXPECT_FALSE(chest->isChestPlaying());
    EXPECT_TRUE(chest->ndUI->activeSelf());
    EXPECT_FALSE(chest->ndChest->activeSelf());
    chest->DoTakeNormal();
    // 25 + 7 from the normal row; the 100 of the extra row stays behind.
    EXPECT_EQ(LootCoins(), 32);
    EXPECT_FALSE(squad->IsGameLocked());
}

// The equipment leaf is built by hand because Leaf fills no parameter but A. Its parameter C of 9
// must arrive in the loot record as 0.
TEST_F(GBLRewardTest, PayingTakesBothRowsWithoutParameterCAndAGoneScreenEndsItsSequence)
{
    auto leaf = std::make_shared<ExtraDropTemplate>();
    leaf->id = 32;
    leaf->probability = 100000000;
    leaf->dropType = 3;
    leaf->dropParamA = 1001;
    leaf->dropParamB = 2;
    leaf->dropParamC = 9;
    ExtraDropMgr::getInstance()->SetExtraDropTemplate(leaf);
    Root(30, {32});
    Leaf(34, 100, "", 1);
    Root(31, {34});
    GBLReward* chest = MakeChest();
    Open();
    // Open waits only 0.4 seconds, so this take comes while the chest is still playing and is
    // accepted all the same.
    chest->DoTakeExtra();
    EXPECT_EQ(LootCoins(), 100);
    bool equip = false;
    for (const ExtraDropInstance& drop : run.lootDrops) {
        if (drop.type == 3) {
            equip = true;
            EXPECT_EQ(drop.paramC, 0);
        }
    }
    EXPECT_TRUE(equip);

    // Opened again and destroyed while the chest plays: the sequence touches nothing after.
    Mission::MissionManager::getInstance()->SetMissionParam(1, 0);
    GBLReward* second = MakeChest();
    Open();
    // Makes sure that the destruction below falls inside the sequence.
    ASSERT_TRUE(second->isChestPlaying());
    Engine::Destroy(second->gameObject());
    // Longer than the rest of the sequence. Nothing is checked afterwards: the test passes if
    // running on past the destroyed object does no harm.
    Seconds(2.0);
}

} // namespace
