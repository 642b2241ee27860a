/*
 * Tests the bar at the top of the battle screen: the dots for the stages around the current one,
 * the stage and coin texts, the pause button, the flight of a coin icon and the wave countdown.
 * Open writes the chapter and stage into GameLogicGlobal, builds the bar and its dot from JSON
 * templates and runs one frame so that the bar starts. Later changes reach it through the run
 * timer, which the tests tick by hand. The countdown test adds a real wave controller and reads
 * the analytics log back to check the report on an early clear.
 */
#include "battle/ui/StageDot.h"
#include "battle/stage/RoomScene.h"
#include "battle/ui/StageTop.h"
#include "battle/wave/RoomWaveCtrl.h"
#include "enemy/registry/EnemyController.h"
#include "engine/Engine.h"
#include "engine/Task.h"
#include "engine/Serializer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/core/QvMain.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/sdk/SdkService.h"
#include "progression/ExtraDropInstance.h"
#include "progression/MgrChapter.h"
#include "support/EngineTest.h"
#include "support/StubSpawn.h"

#include <fstream>
#include <string>

#include <vector>

using namespace Engine;

namespace {

// A room scene whose rooms' enemy controllers a test hands over, without a stage set-up.
class GivenRoomScene : public Game::RoomScene {
    QV_COMPONENT(GivenRoomScene, Game::RoomScene, "Test.GivenRoomScene")

public:
    // Both overrides are empty so that the base class does not begin its stage set-up, for which
    // these tests provide no data.
    void Awake() override {}
    void Start() override {}
    // Fills the inherited list directly. Call it before the bar or anything else looks for the
    // room's waves.
    void SetMonsters(std::vector<Ref<Game::RoomEnemyCtrl>> monsters) { _monsters = std::move(monsters); }
};
QV_REGISTER_TYPE(GivenRoomScene)

// The bar from the template it has in the battle scene, on chapters of 10, 3 and 2 stages.
class StageTopTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::FixturesPath() / "displays");
    }

    Game::StageTop* Open(int chapterId, int missionCount)
    {
        // The run state has to be in place before the bar's first frame, when the dots and the
        // stage text are made from it.
        Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
        g.chapterId = chapterId;
        g.missionCount = missionCount;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Json rt = {{"type", "Engine.RectTransform"}, {"sizeDelta", {100, 40}}};
        const Json text = {{"type", "Engine.Text"}, {"text", "{0}/{1}"}};
        // The ref entries name children of this description. The coin and stage texts carry the
        // patterns that the numbers are put into.
        Json doc = {{"name", "StageTop"}, {"transform", rt},
            {"components", {{{"type", "Game.StageTop"}, {"nodeDot", {{"ref", "Dots"}}},
                                {"txtCoin", {{"ref", "Coin"}}}, {"txtStage", {{"ref", "Stage"}}},
                                {"btPause", {{"ref", "Pause"}}}, {"nodeWave", {{"ref", "Wave"}}}}}},
            {"children", {{{"name", "Dots"}, {"transform", rt}},
                             {{"name", "Coin"}, {"transform", rt}, {"components", {{{"type", "Engine.Text"}, {"text", "{0}"}}}}},
                             {{"name", "Stage"}, {"transform", rt}, {"components", {text}}},
                             {{"name", "Pause"}, {"transform", rt}, {"components", {{{"type", "Engine.Button"}}}}},
                             {{"name", "Wave"}, {"transform", rt}}}}};
        Json dot = {{"name", "Dot"}, {"transform", rt},
            {"components", {{{"type", "Game.StageDot"}, {"currentStage", {{"ref", "Lit"}}}, {"imgBoss", {{"ref", "Boss"}}}}}},
            {"children", {{{"name", "Lit"}, {"components", {{{"type", "Engine.Image"}}}}},
                             {{"name", "Boss"}, {"components", {{{"type", "Engine.Image"}}}}}}}};
        // The order matters: the bar goes in first and the dot second, so the code below takes the
        // bar from the last place but one and the dot from the last.
        Serializer::BuildTemplate(doc, [&](std::unique_ptr<GameObject> t) { _tmpls.push_back(std::move(t)); });
        Serializer::BuildTemplate(dot, [&](std::unique_ptr<GameObject> t) { _tmpls.push_back(std::move(t)); });
        // Fields are set before the bar starts on its first frame.
        GameObject* top = Instantiate(_tmpls[_tmpls.size() - 2].get(), canvas->transform(), false);
        // A plain pointer into _tmpls, which keeps ownership, so the template has to outlive the
        // bar's use of it.
        top->GetComponent<Game::StageTop>()->dotPrefab = _tmpls.back().get();
        Frames(1);
        return top->GetComponent<Game::StageTop>();
    }

    // Frees the templates while the engine is still up. Left to the fixture's destructor, they
    // would be destroyed only after EngineTest::TearDown.
    void TearDown() override
    {
        _tmpls.clear();
        EngineTest::TearDown();
    }

    std::vector<std::unique_ptr<GameObject>> _tmpls;
};

// One expected picture of the dot row. Both lists hold one entry per dot from left to right and
// must be equally long; the length of lit is also the expected number of dots.
struct DotCase {
    int chapter, stage;
    std::vector<bool> lit, boss;
};

class StageDotsTest : public StageTopTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(StageDotsTest, DotsAroundTheCurrentStageWithBossMarks)
{
    const DotCase& c = GetParam();
    Game::StageTop* top = Open(c.chapter, c.stage);
    const Transform* dots = top->nodeDot->transform();
    ASSERT_EQ(dots->childCount(), static_cast<int>(c.lit.size()));
    const float n = static_cast<float>(c.lit.size());
    for (int k = 0; k < dots->childCount(); ++k) {
        const GameObject* dot = dots->GetChild(k)->gameObject();
        const auto* shower = dot->GetComponent<Game::StageDot>();
        EXPECT_EQ(shower->currentStage->gameObject()->activeSelf(), c.lit[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(shower->imgBoss->gameObject()->activeSelf(), c.boss[static_cast<size_t>(k)]) << k;
        const auto* rect = dynamic_cast<const RectTransform*>(dot->transform());
        // Dots are 115 apart and the row is centred on 0: five dots lie at -230, -115, 0, 115 and
        // 230, two at -57.5 and 57.5.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -115.0f * (n - 1.0f) / 2.0f + 115.0f * static_cast<float>(k));
    }
}

// Stage 1 of 10: stages 1 and 2; stage 5 of 10: stages 2 to 6, the fourth lit; stage 3 of 3: 1 to 3.
INSTANTIATE_TEST_SUITE_P(Chapters, StageDotsTest,
    ::testing::Values(DotCase{1, 1, {true, false}, {false, false}},
        DotCase{1, 5, {false, false, false, true, false}, {false, false, false, true, false}},
        DotCase{2, 3, {false, false, true}, {false, false, true}}));

TEST_F(StageTopTest, TheStageTextAndTheCoinsOfTheRunLoot)
{
    auto& g = *Game::GameLogicGlobal::getInstance();
    // Two drops of type 1 with a drop of type 2 between them: the coin text must add 5 + 7 = 12
    // and leave out the 30.
    g.lootDrops = {Game::ExtraDropInstance::Create(1, 5, 0, 0), Game::ExtraDropInstance::Create(2, 30, 0, 0),
        Game::ExtraDropInstance::Create(1, 7, 0, 0)};
    Game::StageTop* top = Open(1, 5);
    EXPECT_EQ(dynamic_cast<const Text*>(top->txtStage.get())->text, "5/10");
    // The coin text is checked after a tick of the run timer, which is sent by hand here.
    g.timer.OnUpdate(g.timeCount);
    EXPECT_EQ(dynamic_cast<const Text*>(top->txtCoin.get())->text, "12");
    // No room scene exists in this test, so there is no wave to count down and the node stays
    // hidden.
    EXPECT_FALSE(top->nodeWave->gameObject()->activeSelf());
    EXPECT_TRUE(top->btPause->gameObject()->activeSelf());
}

TEST_F(StageTopTest, TheGuideChapterHasNoPauseButton)
{
    Game::StageTop* top = Open(Game::MgrChapter::GuideChapterId, 1);
    EXPECT_FALSE(top->btPause->gameObject()->activeSelf());
}

TEST_F(StageTopTest, ACoinIconFliesIntoTheCoinCounterAndIsDestroyed)
{
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetPosition({30.0f, 40.0f, 0.0f});
    // Without a bar the icon is left alone.
    Engine::Task<> none = Game::StageTop::DoFlyToCoin(icon);
    // The task is finished on return and the icon still has no parent, so a caller may wait for it
    // whether or not a bar exists.
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(icon->transform()->parent(), nullptr);

    Game::StageTop* top = Open(1, 1);
    auto* coin = dynamic_cast<RectTransform*>(top->txtCoin->transform());
    top->nodeCoin = coin;
    coin->SetPosition({-100.0f, 200.0f, 0.0f});
    // The scale of 2 makes the node's space differ from world space: the icon's offset of (130,
    // -160) becomes (65, -80) there.
    coin->SetLocalScale({2.0f, 2.0f, 2.0f});
    // Reads as null once the flight has destroyed the icon; the raw pointer must not be used after
    // that.
    const Ref<GameObject> alive(icon);
    Engine::Task<> fly = Game::StageTop::DoFlyToCoin(icon);
    // Re-parented where it was.
    EXPECT_EQ(icon->transform()->parent(), coin);
    EXPECT_NEAR(icon->transform()->position().x, 30.0f, 1e-3f);
    EXPECT_NEAR(icon->transform()->position().y, 40.0f, 1e-3f);
    Seconds(0.6);
    EXPECT_FALSE(fly.IsCompleted());
    // On its way from (65, -80) in the node's space to the origin, shrinking towards 0.3 / 2.
    const float left = Math::Magnitude(icon->transform()->localPosition());
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, Math::Magnitude(Vector3(65.0f, -80.0f, 0.0f)));
    // Keeping its world size of 1 under a parent scaled by 2 gives the icon a local scale of 0.5
    // at the start. It heads for 0.3 / 2 = 0.15, so halfway it lies strictly between the two.
    EXPECT_GT(icon->transform()->localScale().x, 0.15f);
    EXPECT_LT(icon->transform()->localScale().x, 0.5f);
    // 1.3 s in all, by which time the flight is over; the extra frame below lets the destruction
    // take effect.
    Seconds(0.7);
    EXPECT_TRUE(fly.IsCompleted());
    Frames(1);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(StageTopTest, TheWaveCountdownRunsUntilTheLastWaveAndEarlyClearsAreReported)
{
    using TestSupport::StubSpawn;
    auto& g = *Game::GameLogicGlobal::getInstance();
    GameObject::Create("Enemies")->AddComponent<::EnemyController>();
    auto* waves = GameObject::Create("Waves")->AddComponent<Game::RoomWaveCtrl>();
    std::vector<StubSpawn*> spawns;
    for (int k = 0; k < 3; ++k) {
        GameObject* tmpl = GameObject::Create("Wave" + std::to_string(k));
        tmpl->AddComponent<Game::RoomEnemyCtrl>();
        GameObject* child = GameObject::Create("Spawn");
        child->transform()->SetParent(tmpl->transform());
        // A single enemy per wave, so one KillAll clears the whole wave.
        child->AddComponent<StubSpawn>()->enemyAmount = 1;
        waves->monsterTmpls.emplace_back(tmpl->GetComponent<Game::RoomEnemyCtrl>());
    }
    // In milliseconds, one entry per wave: 10 s, 8 s and 6 s.
    waves->waveTime = {10000, 8000, 6000};
    waves->RoomAwake();
    waves->RoomStart();
    // Taken from the controller after RoomStart and not from the templates above, because these
    // are the spawns it really runs. They are in wave order, so spawns[0] belongs to wave 1.
    for (const auto& spawn : waves->GetSpawns()) {
        spawns.push_back(dynamic_cast<StubSpawn*>(spawn.get()));
    }
    // The room must be there before Open, so that the bar can find its wave controller.
    GameObject::Create("RoomScene")->AddComponent<GivenRoomScene>()->SetMonsters({Ref<Game::RoomEnemyCtrl>(waves)});
    g.roomCount = 1;
    g.timeCount = 0;

    Game::StageTop* top = Open(1, 1);
    QV::QvMain::Get<QV::SdkService>().SetUserId("player");
    GameObject* waveObj = top->nodeWave->gameObject();
    // The wave texts are attached after the bar's first frame, so the timer ticks below are what
    // fill them.
    auto* waveText = waveObj->AddComponent<Text>();
    waveText->text = "{0}/{1}";
    top->txtWave = waveText;
    GameObject* left = GameObject::Create("Left");
    left->transform()->SetParent(waveObj->transform(), false);
    top->txtWaveTimes = {Ref<Graphic>(left->AddComponent<Text>())};
    top->txtWaveTimeFormat = "{0}s";
    // Sets the run clock and ticks its timer with the same value in milliseconds, so that code
    // reading either one sees the same moment. Times must not go backwards from call to call.
    const auto at = [&](int time) {
        g.timeCount = time;
        g.timer.OnUpdate(time);
    };

    ASSERT_TRUE(spawns[0]->TryRelease());  // wave 1 from 0 for 10 s
    at(5300);
    EXPECT_TRUE(waveObj->activeSelf());
    EXPECT_EQ(waveText->text, "1/3");
    EXPECT_EQ(dynamic_cast<const Text*>(top->txtWaveTimes[0].get())->text, "5s");  // 4.7 s, rounded up

    // Wave 1 cleared with 4.7 s left: wave 2 starts at once and the report gives 4 whole seconds.
    spawns[0]->KillAll();
    ASSERT_TRUE(spawns[1]->TryRelease());
    // Wave 2 was released while the clock stood at 5300, so 100 ms of its 8000 are used up and 7.9
    // s are left, shown as 8.
    at(5400);
    EXPECT_EQ(waveText->text, "2/3");
    EXPECT_EQ(dynamic_cast<const Text*>(top->txtWaveTimes[0].get())->text, "8s");  // 7.9 s
    std::vector<Json> reports;
    std::ifstream in(QV::LocalAnalyticsSdk::LogFile());
    for (std::string line; std::getline(in, line);) {
        Json e = ParseJson(line);
        // The log holds one JSON object per line and may contain other events, so the lines are
        // filtered by event name; one without an event counts as empty.
        if (e.value("event", "") == "MonsterWave_SkipTime") {
            reports.push_back(e["parameters"]);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["ParamD"], 1);
    // The report rounds 4.7 s down to 4, while the text on the bar rounded the same time up to 5.
    EXPECT_EQ(reports[0]["ParamE"], 4);

    // No countdown during the last wave.
    spawns[1]->KillAll();
    // This is the third of three waves, so no further wave is left to count down to.
    ASSERT_TRUE(spawns[2]->TryRelease());
    at(5500);
    EXPECT_FALSE(waveObj->activeSelf());
}

} // namespace
