#include "battle/drop/DropInfoArray.h"
#include "battle/drop/ExtraDropInfo.h"
#include "enemy/attack/EnemyAttack.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "progression/ExtraDropMgr.h"
#include "progression/ForceStageDrop.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

// Records what a spawned drop sees while it is created.
class DropProbe : public Engine::Component {
    QV_COMPONENT(DropProbe, Engine::Component, "Test.DropProbe")
public:
    int paramA = 0;
    int paramB = 0;
    int paramC = 0;
    uint32_t activeSeed = 0;
    void Awake() override
    {
        const GameGlobalParam* global = GameGlobalParam::getInstance();
        paramA = global->ExtraDropParamA;
        paramB = global->ExtraDropParamB;
        paramC = global->ExtraDropParamC;
        activeSeed = GameLogicGlobal::getInstance()->activeRand()->randSeed();
    }
};
QV_REGISTER_TYPE(DropProbe)

class ExtraDropInfoTest : public TestSupport::EngineTest {};

TEST_F(ExtraDropInfoTest, SpawnsWithTheParameterChannelAndLootsTheRest)
{
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    ASSERT_TRUE(ExtraDropMgr::getInstance()->container().SetExtraDropConfig(std::string("runstate/DropPoint")));
    auto opened = std::make_shared<GameRandom>();
    opened->SetRandSeed(4242);
    run.SetActiveRand(opened);

    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    enemy->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    DropInfoArray drops;
    drops.extraDrops.resize(1);
    drops.extraDrops[0].dropTransform = enemy->transform();
    drops.extraDrops[0].extraId = 1;
    drops.subRand = std::make_shared<GameRandom>();
    drops.subRand->SetRandSeed(1);
    GameRandom expected;
    expected.SetRandSeed(1);
    const int extra = expected.Range(0, 5);

    drops.DoDrop();

    DropProbe* probe = Engine::FindObjectOfType<DropProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->paramA, 30 + extra);
    EXPECT_EQ(probe->paramB, 4);
    EXPECT_EQ(probe->paramC, 5);
    // The drop list's generator was the active one while the drop was created, after the
    // amount draw.
    EXPECT_EQ(probe->activeSeed, expected.randSeed());
    EXPECT_EQ(probe->transform()->position(), Engine::Vector3(3.0f, 0.0f, 4.0f));
    // The opened chest's generator is the override again.
    EXPECT_EQ(run.activeRand(), opened);
    // The leaf without a template went to the run loot.
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 6, 0, 0)}));
}

TEST_F(ExtraDropInfoTest, EnemyTemplateDropPointsFollowTheInstance)
{
    ASSERT_TRUE(ExtraDropMgr::getInstance()->container().SetExtraDropConfig(std::string("runstate/DropPoint")));
    const Engine::GameObject* prefab = Engine::Resources::LoadTemplate("runstate/Monster");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* monster = Engine::Instantiate(prefab, Engine::Vector3(5.0f, 0.0f, 0.0f), Engine::Quaternion(1, 0, 0, 0));
    EnemyAttack* attack = monster->GetComponentInChildren<EnemyAttack>();
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->drop.extraDrops.size(), 1u);
    EXPECT_EQ(attack->drop.extraDrops[0].dropTransform.get(), attack->transform());

    // Row 3 is loot only; row 2 would spawn at the body of this instance.
    attack->drop.DoDrop();
    EXPECT_EQ(GameLogicGlobal::getInstance()->lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 6, 0, 0)}));
    attack->drop.extraDrops[0].extraId = 2;
    attack->drop.DoDrop();
    DropProbe* probe = Engine::FindObjectOfType<DropProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform()->position(), Engine::Vector3(5.0f, 1.0f, 0.0f));
}

// A roll of a drop point is one forced-drop event for its template, and every delivered leaf one
// for the leaf; a forced drop rolls through the same drop point.
TEST_F(ExtraDropInfoTest, TheRollAndEachLeafAreForcedDropEvents)
{
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    ASSERT_TRUE(ExtraDropMgr::getInstance()->container().SetExtraDropConfig(std::string("runstate/ForcedDrops")));
    const auto record = [](int withDropId, int forceDropId, int times, int amount) {
        ForceStageDrop r;
        r.stageId = 2;
        r.withDropId = withDropId;
        r.forceDropId = forceDropId;
        r.forceDropTimes = times;
        r.withDropAmount = amount;
        return r;
    };
    run.missionCount = 2;
    run.forceStageDrops.resize(2);
    run.forceStageDrops[0].Set(1, {record(1, 6, 1, 1)}); // another stage: never asked
    run.forceStageDrops[1].Set(1, {record(1, 5, 1, 1)});
    run.forceStageDrops[1].Set(2, {record(2, 6, 2, 2)});
    Engine::GameObject* at = Engine::GameObject::Create("At");
    ExtraDropInfo point;
    point.dropTransform = at->transform();
    point.extraId = 1;

    // Drop 6 falls inside leaf 2's delivery, drop 5 after the roll of the point's template 1.
    point.DoDrop(std::make_shared<GameRandom>());
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 6, 0, 0),
                                 ExtraDropInstance::Create(8, 1, 0, 0), ExtraDropInstance::Create(1, 100, 0, 0)}));
    EXPECT_EQ(run.forceStageDrops[1].Find(1)->front().forceDropTimes, 0);
    EXPECT_EQ(run.forceStageDrops[1].Find(1)->front().withDropAmount, 0);
    // Two forced drops over two counted events of template 2: each event brings one.
    point.DoDrop(std::make_shared<GameRandom>());
    EXPECT_EQ(run.lootDrops, (std::vector<ExtraDropInstance>{ExtraDropInstance::Create(2, 12, 0, 0),
                                 ExtraDropInstance::Create(8, 2, 0, 0), ExtraDropInstance::Create(1, 100, 0, 0)}));
    EXPECT_EQ(run.forceStageDrops[1].Find(2)->front().forceDropTimes, 0);
    EXPECT_EQ(run.forceStageDrops[0].Find(1)->front().forceDropTimes, 1);
}

TEST_F(ExtraDropInfoTest, MissingDropTemplateIsLoggedAndTheOverrideRestored)
{
    auto& container = ExtraDropMgr::getInstance()->container();
    auto leaf = std::make_shared<ExtraDropTemplate>();
    leaf->id = 9;
    leaf->prefabPath = "runstate/NoSuchDrop";
    container.SetExtraDropTemplate(leaf);
    Engine::GameObject* at = Engine::GameObject::Create("At");
    ExtraDropInfo point;
    point.dropTransform = at->transform();
    point.extraId = 9;
    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    point.DoDrop(std::make_shared<GameRandom>());
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "extra drop prefab runstate/NoSuchDrop not exist"));
    EXPECT_EQ(run.activeRand(), run.rand);
    EXPECT_TRUE(run.lootDrops.empty());
}

} // namespace
