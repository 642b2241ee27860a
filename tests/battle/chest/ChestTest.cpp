/*
 * Places the demo chest, console and gene drop near a squad at the origin and checks how long each
 * holds the room's door, what it opens and which generator it leaves active. A drop within reach
 * of the squad goes on from appearing to opening as time passes, and IsRoomWaitDrop turns false on
 * the way. The console and the gene drop reach their screens through mission parameters 901 and
 * 902, so a test builds the screen with the matching condition before it places the drop.
 */
#include "battle/chest/DropBaoxiang.h"
#include "battle/chest/DropCaozuotai.h"
#include "battle/chest/DropChaojijiyinyaoji.h"
#include "battle/chest/DropTouchObject.h"
#include "battle/choice/SkillJYYJCollect.h"
#include "battle/choice/SkillSelect.h"
#include "battle/logic/LogicMgrClient.h"
#include "battle/mission/MissionManager.h"
#include "battle/pickup/DropCoin.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

// The demo squad at the origin and the demo chest and console.
class ChestTest : public TestSupport::EngineTest {
protected:
    // The list of awaited drops and the active generator live in shared objects. An entry left by
    // another test would keep the door waiting with no drop on the floor.
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        run.lootDrops.clear();
        run.SetActiveRand(nullptr);
        GameGlobalParam::getInstance()->roomWaitDrop.clear();
        squad = TestSupport::MakeBattleSquad(1, 100);
        TestSupport::MakeMainCanvas();
        Frames(1);
    }

    // The distance from the origin decides what follows: at 0.5 the squad touches the drop, at 20
    // it stays untouched.
    Engine::GameObject* Place(const char* path, const Engine::Vector3& at)
    {
        return Engine::Instantiate(Engine::Resources::LoadTemplate(path), at, Engine::Math::Identity());
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    PlayerController* squad = nullptr;
};

// The chest first stands out of reach to show that time alone does not open it, then it is moved
// next to the squad.
TEST_F(ChestTest, AFloorChestHoldsTheDoorUntilItsBarHasFilledOnRealTime)
{
    Engine::GameObject* obj = Place("Drops/DropChest", {20.0f, 0.0f, 0.0f});
    DropBaoxiang* chest = obj->GetComponent<DropBaoxiang>();
    EXPECT_TRUE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    Seconds(2.0);
    // Far from the squad: it waits to be touched.
    EXPECT_TRUE(chest->waitForTouch());
    EXPECT_FALSE(chest->unlockCanvas->enabled());

    obj->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(chest->unlockCanvas->enabled());
    // The bar fills in a second of real time, also while the battle is held.
    squad->DoGameLock();
    Seconds(0.5);
    EXPECT_TRUE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    EXPECT_FALSE(chest->isOpened());
    // 0.5 + 0.7 = 1.2 seconds, past the one second the bar needs. The coins appear and the door is
    // released although the squad is still locked.
    Seconds(0.7);
    EXPECT_TRUE(chest->isOpened());
    EXPECT_FALSE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    EXPECT_EQ(Engine::FindObjectsOfType<DropCoin>().size(), 2u);
    squad->DoGameUnlock();
    // It stays open on the floor.
    Frames(2);
    EXPECT_NE(Engine::Ref<DropBaoxiang>(chest).get(), nullptr);
}

TEST_F(ChestTest, AConsoleLendsItsGeneratorToTheChoiceItOpensUntilThatCloses)
{
    // A choice that opens when the console's operation sets mission parameter 901.
    Engine::GameObject* choiceObj = Engine::GameObject::Create("SkillSelect");
    choiceObj->SetActive(false);
    SkillSelect* choice = choiceObj->AddComponent<SkillSelect>();
    TriggerCondition open;
    open.conditionType = TriggerCondition::Type_MissionParam;
    open.param = 901;
    open.value = 1;
    choice->conditions = std::vector<TriggerCondition>{open};
    choice->skillRandomConfigPath = "Skills/Offers/DemoChoice";
    Engine::GameObject* card = Engine::GameObject::Create("Card");
    card->transform()->SetParent(choiceObj->transform(), false);
    choice->skillComps.emplace_back(card->AddComponent<SkillSelectNode>());
    choiceObj->SetActive(true);

    Engine::GameObject* console = Place("Drops/DropConsole", {0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    // The console destroys itself after its animation. A Ref reads as null from then on, which a
    // plain pointer could not show.
    const Engine::Ref<Engine::GameObject> consoleRef(console);
    Seconds(1.5);
    // Appeared, touched, opened: the choice checked at once and drew from the console's generator.
    EXPECT_FALSE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    ASSERT_TRUE(choice->isShow());
    // Kept so that the check after the pick can tell that this same generator is still the active
    // one.
    const auto consoleRand = run.activeRand();
    EXPECT_NE(consoleRand, run.rand);
    // The console's generator stays active after the choice, until another object sets one.
    choice->skillComps[0]->OnClick();
    EXPECT_EQ(run.activeRand(), consoleRand);
    // The rest of its open animation plays once the battle goes on.
    Seconds(1.0);
    EXPECT_EQ(consoleRef.get(), nullptr);
}

TEST_F(ChestTest, AConsoleThatOpensNoScreenStillLeavesItsGeneratorActive)
{
    // Read before the console is placed, because its creation already draws from the run
    // generator.
    const uint32_t state = run.rand->randSeed();
    Place("Drops/DropConsole", {0.5f, 0.0f, 0.0f});
    Seconds(1.5);
    // The console sets its parameter whether or not a screen waits for it.
    EXPECT_EQ(Mission::MissionManager::getInstance()->GetMissionParam(901), 1);
    EXPECT_NE(run.activeRand(), run.rand);
    // Its own generator came from the run's at creation.
    EXPECT_NE(run.rand->randSeed(), state);
}

// The skill is chosen when the drop is created, before any time passes, and the touch object is
// its single child. The screen has to show that very skill.
TEST_F(ChestTest, TheDemoGeneObjectHoldsTheDoorAndHandsItsSkillToTheGeneScreen)
{
    Engine::GameObject* screenObj = Engine::GameObject::Create("SkillJYYJCollect");
    screenObj->SetActive(false);
    auto* screen = screenObj->AddComponent<SkillJYYJCollect>();
    TriggerCondition open;
    open.conditionType = TriggerCondition::Type_MissionParam;
    open.param = 902;
    open.value = 1;
    screen->conditions = std::vector<TriggerCondition>{open};
    screenObj->SetActive(true);
    // showSkill is static and outlives the screen. It is cleared here so that a skill left by
    // another test cannot pass for this drop's, and again at the end for the tests that follow.
    SkillJYYJCollect::showSkill.reset();

    Engine::GameObject* spawner = Place("Drops/DropGene", {0.5f, 0.0f, 0.0f});
    const auto* gene = spawner->GetComponent<DropChaojijiyinyaoji>();
    ASSERT_TRUE(gene->skillResult().has_value());
    ASSERT_EQ(spawner->transform()->childCount(), 1);
    EXPECT_NE(spawner->transform()->GetChild(0)->gameObject()->GetComponent<DropTouchObject>(), nullptr);
    EXPECT_TRUE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    Seconds(1.8);
    EXPECT_FALSE(GameGlobalParam::getInstance()->IsRoomWaitDrop());
    ASSERT_TRUE(screen->isShow());
    EXPECT_TRUE(squad->IsGameLocked());
    ASSERT_TRUE(screen->skillResult.has_value());
    // Comparing the skill itself shows that the screen was handed the drop's choice and did not
    // draw its own.
    EXPECT_EQ(screen->skillResult->skill, gene->skillResult()->skill);
    screen->DoClose();
    EXPECT_FALSE(squad->IsGameLocked());
    // Closing the screen does not make the run's generator the active one again.
    EXPECT_NE(run.activeRand(), run.rand);
    SkillJYYJCollect::showSkill.reset();
}

} // namespace
