/*
 * Exercises the in-battle skill offers end to end: the loader that filters and weighs entries, the
 * screens that show them, the prices that sell a re-draw, and the spawner that hands a skill to a
 * gene screen. The fixture writes a small set of assets and gives the run's generator a fixed
 * seed, so a test can replay an offer by putting a seed back and opening a second screen. Screens
 * are filled while inactive, activated, then opened through a mission parameter or a direct
 * ShowSkillSelect call. Results are read from shared singletons: granted skills, account diamonds,
 * the run's generator and seed map, and the squad's game lock.
 */
#include "account/MgrDailyAdv.h"
#include "account/MgrRoot.h"
#include "battle/chest/DropChaojijiyinyaoji.h"
#include "battle/chest/DropTouchObject.h"
#include "battle/choice/SkillCollect.h"
#include "battle/choice/SkillComp.h"
#include "battle/choice/SkillConfigLoader.h"
#include "battle/choice/SkillJYYJCollect.h"
#include "battle/choice/SkillSelect.h"
#include "battle/choice/SkillSelectCaozuotai.h"
#include "battle/choice/SkillSelectNode.h"
#include "battle/choice/StageRandCost.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/result/StageShopDiamond.h"
#include "battle/mission/MissionManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Serializer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/config/ResLoader.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/sdk/SdkService.h"
#include "framework/ui/MainCanvas.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrChapter.h"
#include "skill/skill/Skill.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"
#include "support/ProgressionTables.h"

#include <set>
#include <string>
#include <vector>

using namespace Game;
using Info = SkillConfigLoader::SkillRandomInfo;

namespace {

// Heroes 1 and 2 in the roster; skills A to F, of which G7a and G7b are group 7 at level 1
// and 2, Hero3 is bound to a hero outside the roster and Hero2 to hero 2.
class SkillSelectTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = saveDir() / "assets";
        TestSupport::WriteProgressionTables(root);
        using TestSupport::WriteAsset;
        // One ad a day for entry 1: a single CostDailyAdvAmount(1, false) or one watched video
        // uses the quota up and takes the ad option out of a price.
        WriteAsset(root, "Config/DailyAdv.json", R"({"tmpls":[{"id":1,"dailyAmount":1}]})");
        // The name doubles as the asset path, "Skills/" plus name, which is what the offers refer
        // to and the tests compare. Group 0 means ungrouped and hero 0 means bound to no hero.
        const auto skill = [&](const std::string& name, int group, int level, int hero) {
            WriteAsset(root, "Skills/" + name + ".asset",
                R"({"type":"Skill.SkillTemplate","skillName":")" + name + R"(","skillIcon":3,"groupId":)"
                    + std::to_string(group) + R"(,"groupLevel":)" + std::to_string(level) + R"(,"playerTmplId":)"
                    + std::to_string(hero) + "}");
        };
        skill("A", 0, 0, 0);
        skill("B", 0, 0, 0);
        skill("C", 0, 0, 0);
        skill("D", 0, 0, 0);
        skill("G7a", 7, 1, 0);
        skill("G7b", 7, 2, 0);
        skill("Hero2", 0, 0, 2);
        skill("Hero3", 0, 0, 3);
        // Five ungrouped entries of equal weight, 50 in total. Hero2 counts because hero 2 is in
        // the roster. Three cards leave two entries over, so a re-roll has room to differ.
        WriteAsset(root, "Offers/Four.json", R"({"skills":[{"weight":10,"skillPath":"Skills/A"},
            {"weight":10,"skillPath":"Skills/B"},{"weight":10,"skillPath":"Skills/C"},{"weight":10,"skillPath":"Skills/D"},
            {"weight":10,"skillPath":"Skills/Hero2"}]})");
        // One skill in each band, so a path also tells the band: A is 2, B is 1, C is 0. A draw
        // limited to band 1 can therefore give only B.
        WriteAsset(root, "Offers/Bands.json", R"({"skills":[{"goodLevel":2,"weight":10,"skillPath":"Skills/A"},
            {"goodLevel":1,"weight":10,"skillPath":"Skills/B"},{"goodLevel":0,"weight":10,"skillPath":"Skills/C"}]})");
        // The controller has one state and no transitions. The three Bools are there only to be
        // set by the console and read back by the test.
        WriteAsset(root, "Anim/Console.controller", R"({"parameters":[{"name":"IsHugeSucc","type":"Bool"},
            {"name":"IsSucc","type":"Bool"},{"name":"IsFail","type":"Bool"}],
            "clips":[{"name":"Appear","length":0.5}],
            "layers":[{"name":"Base","defaultState":"SkillSelectCaozuotaiAppear",
                "states":[{"name":"SkillSelectCaozuotaiAppear","clip":"Appear"}]}]})");
        // The file exists and has an entry, but that entry needs hero 3. The list becomes empty
        // through filtering, not through a failed load.
        WriteAsset(root, "Offers/Empty.json", R"({"skills":[{"weight":10,"skillPath":"Skills/Hero3"}]})");
        WriteAsset(root, "Stage/StageShopDiamond.prefab",
            R"({"name":"StageShopDiamond","components":[{"type":"Game.StageShopDiamond"}]})");
        // A single option, so this price is 10 diamonds whatever the generator gives.
        WriteAsset(root, "Costs/Reroll.json", R"({"costs":[{"type":2,"param":"Reroll","value":10,"weight":1}]})");
        // The ad outweighs the diamonds 5 to 1, so a test that sees only diamonds shows that the
        // ad was left out of the draw.
        WriteAsset(root, "Costs/Mixed.json", R"({"costs":[
            {"type":1,"param":"Battle_SkillSelect","condition":{"type":1,"param":1,"desc":"left"},"weight":5},
            {"type":2,"param":"Reroll","value":10,"weight":1}]})");
        UseAssets(root);
        // Mission and room form the start of a choice's seed tag, here "1_2_" followed by the
        // seed. Both stay the same within a test, so equal seeds give equal tags.
        run.missionCount = 1;
        run.roomCount = 2;
        // With no override the run's own generator is the active one, and the fixed seed below
        // makes the draws repeatable.
        run.SetActiveRand(nullptr);
        run.rand->SetRandSeed(12345);
        // These live on a singleton and would leak between tests: a stored seed would make a
        // matching offer come up already re-rolled, and leftover loot diamonds would pay part of a
        // price.
        run.seedSelled.Clear();
        run.lootDrops.clear();
        run.diamondUsed = 0;
        squad = TestSupport::MakeBattleSquad(2, 100);
        TestSupport::MakeMainCanvas();
        Frames(1);
    }

    // Order and duplicates are kept, so comparing the result checks both.
    static std::vector<std::string> Paths(const std::vector<Info>& list)
    {
        std::vector<std::string> out;
        for (const Info& info : list) {
            out.push_back(info.skillPath);
        }
        return out;
    }

    // The object is parented before the component is added. Below an inactive screen the price
    // therefore stays asleep until the screen is activated, by which time configPath is set.
    StageRandCost* MakeCost(Engine::GameObject* parent, const std::string& path)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("Cost");
        obj->transform()->SetParent(parent->transform(), false);
        StageRandCost* cost = obj->AddComponent<StageRandCost>();
        cost->configPath = path;
        return cost;
    }

    // A choice opened when mission parameter 1 is 1, with three cards and a re-roll.
    SkillSelect* MakeChoice(const std::string& offers)
    {
        Engine::GameObject* obj = Engine::GameObject::Create("SkillSelect");
        // Kept inactive until the condition, offers, cards and price are in place, because the
        // choice must not wake half filled.
        obj->SetActive(false);
        SkillSelect* select = obj->AddComponent<SkillSelect>();
        TriggerCondition open;
        open.conditionType = TriggerCondition::Type_MissionParam;
        open.param = 1;
        open.value = 1;
        select->conditions = std::vector<TriggerCondition>{open};
        select->skillRandomConfigPath = offers;
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* card = Engine::GameObject::Create("Card" + std::to_string(i));
            card->transform()->SetParent(obj->transform(), false);
            select->skillComps.emplace_back(card->AddComponent<SkillSelectNode>());
        }
        select->seedSell = MakeCost(obj, "Costs/Reroll");
        obj->SetActive(true);
        return select;
    }

    // A card without a skill gives "-", so position i in the result is always card i.
    static std::vector<std::string> Cards(const SkillSelect& select)
    {
        std::vector<std::string> out;
        for (const auto& card : select.skillComps) {
            out.push_back(card->showSkill != nullptr ? card->showSkill->skillPath : "-");
        }
        return out;
    }

    // A screen on an inactive object, so its fields are set before it wakes.
    template <class T>
    T* MakeScreen(const std::string& name, Engine::GameObject*& obj)
    {
        // The caller gets the object back through the reference, since it has to activate it after
        // assigning the fields.
        obj = Engine::GameObject::Create(name);
        obj->SetActive(false);
        return obj->AddComponent<T>();
    }
    template <class T>
    static T* AddChild(Engine::GameObject* parent, const std::string& name)
    {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child->AddComponent<T>();
    }
    // The fixture keeps ownership in tmpls. The raw pointer returned can serve as a prefab until
    // TearDown clears that vector.
    Engine::GameObject* Template(const Engine::Json& doc)
    {
        Engine::Serializer::BuildTemplate(doc, [&](std::unique_ptr<Engine::GameObject> t) { tmpls.push_back(std::move(t)); });
        return tmpls.back().get();
    }
    // Templates and the static showSkill go before the base class tears the engine down. Being
    // static, showSkill would otherwise survive into the next test and offer its skill there.
    void TearDown() override
    {
        tmpls.clear();
        SkillJYYJCollect::showSkill.reset();
        EngineTest::TearDown();
    }
    // A reference to the live list, not a copy: save size() before an action to count what it
    // granted.
    const std::vector<std::shared_ptr<Skill::Skill>>& Granted() const { return PlayerManager::getInstance()->skills(); }

    // Meets the condition set in MakeChoice, then lets time run so that the waiting choice can
    // notice it. Tests read isShow only after this wait.
    void Open()
    {
        Mission::MissionManager::getInstance()->SetMissionParam(1, 1);
        Seconds(0.4);
    }

    std::filesystem::path root;
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    // Tests read its game lock to tell whether a screen is holding the battle.
    PlayerController* squad = nullptr;
    std::vector<std::unique_ptr<Engine::GameObject>> tmpls;
};

TEST_F(SkillSelectTest, TheLoaderKeepsWhatCanBeOfferedInItsOrder)
{
    // Covers the filter rules in one list: a group listed out of order and twice, a repeated
    // ungrouped skill, a skill of an absent hero and a path without an asset.
    TestSupport::WriteAsset(root, "Offers/Mixed.json", R"({"skills":[
        {"weight":1,"skillPath":"Skills/G7a"},{"weight":1,"skillPath":"Skills/G7b"},{"weight":1,"skillPath":"Skills/A"},
        {"weight":1,"skillPath":"Skills/G7b"},{"weight":1,"skillPath":"Skills/Hero3"},{"weight":1,"skillPath":"Skills/Missing"},
        {"weight":1,"skillPath":"Skills/A"},{"weight":1,"skillPath":"Skills/Hero2"}]})");
    std::vector<Info> list;
    // Nothing of group 7 held yet: its level 1 is the candidate, after the ungrouped entries.
    ASSERT_TRUE(SkillConfigLoader::LoadConfig("Offers/Mixed", list));
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"Skills/A", "Skills/A", "Skills/Hero2", "Skills/G7a"}));
    EXPECT_TRUE(log.Contains("skill Skills/Missing config not exist"));
    EXPECT_TRUE(log.Contains("skill Skills/Hero3 player 3 not active"));

    // Holding level 1 makes level 2 the candidate. G7b is listed twice but comes out once, while
    // the repeated ungrouped A stays twice.
    PlayerManager::getInstance()->AddSkill(ResLoader::LoadSkill("Skills/G7a"));
    // The predicate keeps the entries for which it returns true. The list still holds the first
    // result when passed in, and the load replaces that content instead of adding to it.
    ASSERT_TRUE(SkillConfigLoader::LoadConfig("Offers/Mixed", list, [](const Info& e) { return e.skillPath != "Skills/Hero2"; }));
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"Skills/A", "Skills/A", "Skills/G7b"}));
}

TEST_F(SkillSelectTest, TheWeightedWalkTakesTheFirstEntryCoveringTheDraw)
{
    std::vector<Info> list(3);
    list[0].weight = 10;
    list[1].weight = 0;
    list[2].weight = 5;
    // The running sums are 10, 10 and 15. A draw of 10 still falls to entry 0; 11 passes over
    // entry 1, whose zero weight adds nothing, and lands on entry 2; 16 exceeds the total and
    // gives -1.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {10, 0}, {11, 2}, {15, 2}, {16, -1}};
    for (const auto& [r, taken] : cases) {
        EXPECT_EQ(SkillConfigLoader::WeightedWalk(list, r), taken) << r;
    }
    EXPECT_EQ(SkillConfigLoader::TotalWeight(list), 15);
}

TEST_F(SkillSelectTest, AChoiceHoldsTheBattleDrawsFromItsTaggedSeedAndGrantsTheClickedSkill)
{
    SkillSelect* select = MakeChoice("Offers/Four");
    // Longer than the 0.4 seconds Open waits, so staying hidden here is due to the unmet condition
    // and not to a lack of time.
    Seconds(0.6);
    EXPECT_FALSE(select->isShow());
    // Taken before opening, because the choice records the generator's state from before its own
    // draws and builds its tag from it.
    const uint32_t seed = run.rand->randSeed();
    Open();
    ASSERT_TRUE(select->isShow());
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_EQ(select->skillRandomSeed(), seed);
    EXPECT_EQ(select->skillRandomSeedTag(), "1_2_" + std::to_string(seed));
    const std::vector<std::string> first = Cards(*select);
    // Three different entries of the five; the run generator is left advanced past the draws.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
    EXPECT_NE(run.rand->randSeed(), seed);

    // The same state draws the same cards.
    SkillSelect* again = MakeChoice("Offers/Four");
    // The first choice moved the generator on, so its seed has to be put back. Mission and room
    // are unchanged and no re-roll was bought, so the same tag leads to a plain draw.
    run.rand->SetRandSeed(seed);
    again->ShowSkillSelect();
    EXPECT_EQ(Cards(*again), first);

    // The chosen screen is destroyed a frame later, and the raw pointer must not be used after
    // that. The Ref then reads null, which is how the test sees the destruction.
    const Engine::Ref<SkillSelect> selectRef(select);
    select->skillComps[1]->OnClick();
    EXPECT_EQ(PlayerManager::getInstance()->skills().back()->skillPath, first[1]);
    EXPECT_TRUE(log.Contains("SkillSelect"));
    EXPECT_FALSE(select->isShow());
    // Two choices were opened on the same squad, so the lock is checked only after the second has
    // closed too.
    again->skillComps[0]->OnClick();
    EXPECT_FALSE(squad->IsGameLocked());
    Frames(1);
    EXPECT_EQ(selectRef.get(), nullptr);
}

TEST_F(SkillSelectTest, OneReRollPerOfferHoldsAcrossAResume)
{
    // Together with the 4 diamonds of loot below, this would cover two re-rolls of 10. The second
    // press is thus refused by the rule and not by an empty purse: two payments would leave 9, one
    // leaves 19.
    MgrRoot::getInstance()->dataRoot->diamond = 25;
    run.lootDrops = {ExtraDropInstance::Create(ExtraDropInstance::Tp_Diamond, 4, 0, 0)};
    const uint32_t seed = run.rand->randSeed();
    SkillSelect* select = MakeChoice("Offers/Four");
    Open();
    const std::vector<std::string> first = Cards(*select);
    ASSERT_TRUE(select->seedSell->gameObject()->activeSelf());
    select->seedSell->OnClick();
    select->seedSell->OnClick();  // a second press after the payment does nothing
    const std::vector<std::string> rerolled = Cards(*select);
    EXPECT_NE(rerolled, first);
    EXPECT_FALSE(select->seedSell->gameObject()->activeSelf());
    // 10 paid: the 4 found in the run first, then 6 of the account's.
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 19);
    EXPECT_EQ(run.diamondUsed, 4);
    // The purchase is stored under the tag of the original offer, so the tag still identifies that
    // offer after the cards have changed.
    const std::string tag = select->skillRandomSeedTag();
    ASSERT_NE(run.seedSelled.Find(tag), nullptr);

    // A resumed run reads the map back and, from the same state, shows the re-rolled cards.
    const auto saved = MgrChapter::LoadChapterPauseSeedSelledData();
    ASSERT_TRUE(saved.has_value());
    // Emptying the map first proves that the entry comes from the saved data and not from memory.
    // The saved list is optional, and a missing one counts as no entries.
    run.seedSelled.Clear();
    for (const auto& entry : saved->seedSelled.value_or(std::vector<MgrChapter::ChapterPauseSeedSelledData::SeedSelledData>{})) {
        run.seedSelled.Set(entry.key, entry.seed);
    }
    // Picking a card closes the first choice. The granted skill is ungrouped and stays on offer,
    // so the resumed choice can still show it.
    select->skillComps[0]->OnClick();
    // The original seed, not the re-rolled one, rebuilds the tag under which the purchase was
    // stored.
    run.rand->SetRandSeed(seed);
    SkillSelect* resumed = MakeChoice("Offers/Four");
    resumed->ShowSkillSelect();
    EXPECT_EQ(Cards(*resumed), rerolled);
    EXPECT_FALSE(resumed->seedSell->gameObject()->activeSelf());
}

TEST_F(SkillSelectTest, AnOfferWithNothingToPickLetsTheBattleGoOn)
{
    MissionObject* select = MakeChoice("Offers/Empty");
    // Parameter 2 serves as a marker: it becomes 1 only if the choice runs its operation although
    // no card was picked. Without that, a mission waiting for the choice would stand still.
    TriggerOperation done;
    done.operationType = TriggerOperation::Type_MissionParam;
    done.param = 2;
    done.value = 1;
    select->operation = std::vector<TriggerOperation>{done};
    Open();
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(2), 1);
    EXPECT_TRUE(log.Contains("offers no skill"));
}

TEST_F(SkillSelectTest, PricesArePickedAmongOfferedOptionsAndPaidOnce)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    StageRandCost* cost = MakeCost(holder, "Costs/Mixed");
    int paid = 0;
    GameRandom rand;
    rand.SetRandSeed(99);

    // The ad's daily quota is spent: only the diamond option is left, whatever the weights.
    MgrDailyAdv::getInstance()->CostDailyAdvAmount(1, false);
    // Were the ad still in the draw at 5 to 1, five diamond prices in a row would be a chance of 1
    // in 7776, so the loop would show it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(cost->DoShow(rand, [&] { ++paid; }));
        EXPECT_EQ(cost->costInfo()->type, StageRandCost::CostInfo::Tp_Diamond);
    }

    // Short of diamonds: the shop opens with the missing amount, and the payment waits.
    MgrRoot::getInstance()->dataRoot->diamond = 3;
    cost->OnClick();
    EXPECT_EQ(paid, 0);
    EXPECT_NE(Engine::FindObjectOfType<StageShopDiamond>(), nullptr);
    // The balance is raised directly, not through the shop. The waiting payment picks this up
    // within the two frames and takes its 10, leaving 2 without another press.
    MgrRoot::getInstance()->dataRoot->diamond = 12;
    Frames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 2);
    cost->OnClick();
    EXPECT_EQ(paid, 1);
}

TEST_F(SkillSelectTest, APricePressedTwiceOpensOneTopUpAndPressesAgainOnceItCloses)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    StageRandCost* cost = MakeCost(holder, "Costs/Mixed");
    int paid = 0;
    int supplyEnds = 0;
    // Counts the end of a top-up, which is separate from payment: here the shop closes with
    // nothing bought, so this reaches 1 while paid stays 0.
    cost->onCostSupplyEnd.Add([&] { ++supplyEnds; });
    GameRandom rand;
    MgrDailyAdv::getInstance()->CostDailyAdvAmount(1, false);
    ASSERT_TRUE(cost->DoShow(rand, [&] { ++paid; }));
    MgrRoot::getInstance()->dataRoot->diamond = 3;
    // Both presses come with 3 diamonds against a price of 10. The first opens the shop, and the
    // second must not stack another while that one is open.
    cost->OnClick();
    cost->OnClick();
    ASSERT_EQ(Engine::FindObjectsOfType<StageShopDiamond>().size(), 1u);
    // Closed unbought: the supply ends and the price can be pressed again.
    Engine::FindObjectOfType<StageShopDiamond>()->DoClose();
    Frames(1);
    EXPECT_EQ(supplyEnds, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<StageShopDiamond>().size(), 0u);
    // A new shop shows that closing the first one released the block on pressing. The balance is
    // still short, so nothing is paid.
    cost->OnClick();
    EXPECT_EQ(Engine::FindObjectsOfType<StageShopDiamond>().size(), 1u);
    EXPECT_EQ(paid, 0);
}

TEST_F(SkillSelectTest, VideoOptionsPayByAVideoWithinTheirDailyQuota)
{
    // Sets the length of a video. The 2.1 seconds waited below go just past its end.
    Engine::Application::SetSetting("sdk.ad.videoSeconds", 2.0);
    QV::QvMain::Get<QV::SdkService>().SetUserId("player");
    // An ad is the only option, so once the quota is gone there is no diamond price to fall back
    // on and DoShow has to return false.
    TestSupport::WriteAsset(root, "Costs/Adv.json",
        R"({"costs":[{"type":1,"param":"Battle_SkillSelect","condition":{"type":1,"param":1,"desc":"left"},"weight":1}]})");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    StageRandCost* cost = MakeCost(holder, "Costs/Adv");
    int paid = 0;
    int supplyEnds = 0;
    cost->onCostSupplyEnd.Add([&] { ++supplyEnds; });
    GameRandom rand;
    ASSERT_TRUE(cost->DoShow(rand, [&] { ++paid; }));
    cost->OnClick();
    // The press only starts the video; the payment callback runs when it has finished.
    EXPECT_EQ(paid, 0);
    Seconds(2.1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(supplyEnds, 1);
    // The quota's one use is spent: the option is no longer offered.
    EXPECT_FALSE(cost->DoShow(rand, [&] { ++paid; }));
}

TEST_F(SkillSelectTest, TheConsoleDrawsByBandAndItsPaidReDrawKeepsToTheGoodBand)
{
    MgrRoot::getInstance()->dataRoot->diamond = 25;
    // Builds a complete console each time, so the test can open a second one from the same seed
    // after the first is destroyed. The animator is added before activation, like the other parts.
    const auto makeConsole = [&] {
        Engine::GameObject* obj = nullptr;
        auto* console = MakeScreen<SkillSelectCaozuotai>("Console", obj);
        console->skillRandomConfigPath = "Offers/Bands";
        console->skillConfigPath = "Skills/D";
        console->randResult = AddChild<SkillComp>(obj, "Result");
        console->seedSell = MakeCost(obj, "Costs/Reroll");
        obj->AddComponent<Engine::Animator>()->SetController(
            Engine::Resources::Load<Engine::AnimatorController>("Anim/Console"));
        obj->SetActive(true);
        return console;
    };
    // The order is band 2, 1, 0, matching the comparison with goodLevel below.
    const auto bands = [](const SkillSelectCaozuotai* console) {
        const auto* anim = console->GetComponent<Engine::Animator>();
        return std::vector<bool>{anim->GetBool("IsHugeSucc"), anim->GetBool("IsSucc"), anim->GetBool("IsFail")};
    };
    const uint32_t seed = run.rand->randSeed();
    SkillSelectCaozuotai* console = makeConsole();
    console->ShowSkillSelect();
    ASSERT_TRUE(console->isShow());
    EXPECT_TRUE(squad->IsGameLocked());
    EXPECT_FALSE(console->seedSell->gameObject()->activeSelf());
    console->DoClose();  // nothing drawn yet: the console stays
    EXPECT_TRUE(console->isShow());

    console->ClickRandSkill();
    ASSERT_TRUE(console->rdResultSkill().has_value());
    // The band is taken from the result and not written down, so the check holds whichever band
    // the first draw lands in. Exactly one of the three Bools may be true.
    const int band = console->rdResultSkill()->goodLevel;
    EXPECT_EQ(bands(console), (std::vector<bool>{band == 2, band == 1, band == 0}));
    EXPECT_EQ(console->randResult->showSkill, console->rdResultSkill()->skill);
    ASSERT_TRUE(console->seedSell->gameObject()->activeSelf());

    // Paying 10 leaves 15 and draws again from band 1 only, where B is the single entry. The
    // animator must also drop the Bool of the earlier band if it was another one.
    console->seedSell->OnClick();
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 15);
    EXPECT_EQ(console->rdResultSkill()->skillPath, "Skills/B");
    EXPECT_EQ(bands(console), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(console->seedSell->gameObject()->activeSelf());
    console->DoRandRestart();  // a second success changes nothing
    EXPECT_EQ(console->rdResultSkill()->skillPath, "Skills/B");
    const Engine::Ref<SkillSelectCaozuotai> ref(console);
    // Copied out before closing, as the console and its result are gone a frame later.
    const std::shared_ptr<Skill::Skill> good = console->rdResultSkill()->skill;
    // Unlike the earlier call, there is now a result, so closing goes through, grants that skill
    // and releases the battle.
    console->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(Granted().back(), good);
    Frames(1);
    EXPECT_EQ(ref.get(), nullptr);

    // The same state in the same room finds the stored seed: no re-draw is offered.
    run.rand->SetRandSeed(seed);
    SkillSelectCaozuotai* again = makeConsole();
    again->ShowSkillSelect();
    again->ClickRandSkill();
    EXPECT_FALSE(again->isSeedCanSell());
    EXPECT_FALSE(again->seedSell->gameObject()->activeSelf());
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 15);
}

TEST_F(SkillSelectTest, TheConsolesFixedSkillAfterADrawGrantsBoth)
{
    // This console has no result card, price or animator, so opening, drawing and closing have to
    // work without them.
    Engine::GameObject* obj = nullptr;
    auto* console = MakeScreen<SkillSelectCaozuotai>("Console", obj);
    console->skillRandomConfigPath = "Offers/Bands";
    console->skillConfigPath = "Skills/D";
    obj->SetActive(true);
    console->ShowSkillSelect();
    console->ClickRandSkill();
    const std::shared_ptr<Skill::Skill> drawn = console->rdResultSkill()->skill;
    const size_t before = Granted().size();
    // The fixed skill is taken while a draw is still open. The draw must not be lost, and the
    // console closes by itself without DoClose.
    console->ClickConstSkill();
    EXPECT_FALSE(console->isShow());
    EXPECT_FALSE(squad->IsGameLocked());
    // The fixed skill's buffs go on without entering the run's skill list; the draw enters it.
    ASSERT_EQ(Granted().size(), before + 1);
    EXPECT_EQ(Granted().back(), drawn);
}

TEST_F(SkillSelectTest, ASuperGeneObjectHandsItsSkillToTheGeneScreenWhichSellsItOnce)
{
    MgrRoot::getInstance()->dataRoot->diamond = 25;
    // Opening sets mission parameter 3, which the gene screen waits for.
    Engine::GameObject* superGene = Template({{"name", "SuperGene"},
        {"components", {{{"type", "Game.DropTouchObject"}, {"openOperation", {{{"operationType", 1}, {"param", 3}, {"value", 1}}}}}}}});
    Engine::GameObject* plainGene = Template({{"name", "Gene"}});
    // Activating the spawner makes it place its object at once, so child 0 can be read right after
    // this returns. A probility of 0 never puts a price on the skill, while 10000 is used as
    // certain.
    const auto spawn = [&](const std::string& offers, int probility) {
        Engine::GameObject* obj = nullptr;
        auto* spawner = MakeScreen<DropChaojijiyinyaoji>("Spawner", obj);
        spawner->skillRandomConfigPath = offers;
        spawner->cjjyyjPrefab = superGene;
        spawner->jyyjPrefab = plainGene;
        spawner->diamondBuyProbility = probility;
        obj->SetActive(true);
        return spawner;
    };

    // An empty list places the normal object; a draw always advances the active generator.
    EXPECT_EQ(spawn("Offers/Empty", 10000)->transform()->GetChild(0)->gameObject()->name(), "Gene(Clone)");
    for (const int probility : {0, 10000}) {
        // A copy of the generator is stepped by hand to predict the state: one sub-generator, one
        // draw for the price, then the placed object's own sub-generator. The price draw happens
        // for 0 as well, so both settings use up the same steps.
        GameRandom expected = *run.rand;
        expected.CreateSubRand();
        expected.Range(1, DropChaojijiyinyaoji::ProbilityRange);
        expected.CreateSubRand();  // the super gene object's own generator
        DropChaojijiyinyaoji* spawner = spawn("Offers/Four", probility);
        EXPECT_EQ(run.rand->randSeed(), expected.randSeed()) << probility;
        ASSERT_TRUE(spawner->skillResult().has_value());
        auto* touch = spawner->transform()->GetChild(0)->gameObject()->GetComponent<DropTouchObject>();
        ASSERT_NE(touch, nullptr);
        // Called by hand to see what opening hands over: the callback fills the static skill and
        // price that the gene screen reads.
        touch->openCallBack();
        EXPECT_EQ(SkillJYYJCollect::diamondCost, probility > 0 ? 10 : 0);
        EXPECT_EQ(SkillJYYJCollect::showSkill->skillPath, spawner->skillResult()->skillPath);
    }

    Engine::GameObject* obj = nullptr;
    auto* screen = MakeScreen<SkillJYYJCollect>("Gene", obj);
    TriggerCondition cond;
    cond.conditionType = TriggerCondition::Type_MissionParam;
    cond.param = 3;
    cond.value = 1;
    screen->conditions = std::vector<TriggerCondition>{cond};
    screen->skillComp = AddChild<SkillSelectNode>(obj, "Card");
    screen->randCost = MakeCost(obj, "Costs/Reroll");
    obj->SetActive(true);
    // Always priced, so the screen has something to sell. The loop above left an older skill in
    // the statics, and opening this spawner's object has to replace it.
    DropChaojijiyinyaoji* spawner = spawn("Offers/Four", 10000);
    auto* touch = spawner->transform()->GetChild(0)->gameObject()->GetComponent<DropTouchObject>();
    // Opening activates the object's generator, passes the skill on and sets parameter 3. No frame
    // runs before the check, so the screen must react to the parameter immediately.
    DropTouchObject::OpenChoice(touch->randSeed(), touch->openCallBack, touch->openOperation);
    ASSERT_TRUE(screen->isShow());
    EXPECT_TRUE(squad->IsGameLocked());
    ASSERT_TRUE(screen->skillResult.has_value());
    EXPECT_EQ(screen->skillResult->skillPath, spawner->skillResult()->skillPath);
    EXPECT_EQ(screen->skillComp->showSkill, screen->skillResult->skill);

    // One press does it all: 25 becomes 15, the skill is granted, the screen closes and the lock
    // is released.
    screen->randCost->OnClick();
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 15);
    EXPECT_EQ(Granted().back(), spawner->skillResult()->skill);
    EXPECT_FALSE(screen->isShow());
    EXPECT_FALSE(squad->IsGameLocked());
    EXPECT_EQ(run.activeRand(), touch->randSeed()); // the gene object's generator stays active
    // Opened again without a new gene object, it has nothing to sell.
    const size_t granted = Granted().size();
    screen->ShowSkillSelect();
    screen->randCost->OnClick();
    EXPECT_EQ(Granted().size(), granted);
    EXPECT_EQ(MgrRoot::getInstance()->dataRoot->diamond, 15);
}

TEST_F(SkillSelectTest, ACollectedSkillIsGrantedOnOpeningAndClosingOnlyAcknowledges)
{
    for (const std::string offers : {"Offers/Four", "Offers/Empty"}) {
        Engine::GameObject* obj = nullptr;
        auto* screen = MakeScreen<SkillCollect>("Collect", obj);
        screen->skillRandomConfigPath = offers;
        screen->skillComp = AddChild<SkillSelectNode>(obj, "Card");
        obj->SetActive(true);
        const size_t before = Granted().size();
        // The grant belongs to opening, so the list is measured before DoClose is called.
        screen->ShowSkillSelect();
        EXPECT_TRUE(squad->IsGameLocked()) << offers;
        if (offers == "Offers/Four") {
            ASSERT_TRUE(screen->skillResult.has_value());
            ASSERT_EQ(Granted().size(), before + 1);
            EXPECT_EQ(Granted().back(), screen->skillResult->skill);
            EXPECT_EQ(screen->skillComp->showSkill, screen->skillResult->skill);
        } else {
            // With nothing to give, the screen still opens and holds the battle, so DoClose must
            // free it in this case too.
            EXPECT_FALSE(screen->skillResult.has_value());
            EXPECT_EQ(Granted().size(), before);
        }
        const Engine::Ref<SkillCollect> ref(screen);
        screen->DoClose();
        EXPECT_FALSE(squad->IsGameLocked()) << offers;
        Frames(1);
        EXPECT_EQ(ref.get(), nullptr) << offers;
    }
}

} // namespace
