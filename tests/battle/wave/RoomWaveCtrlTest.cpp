/*
 * Checks how room controllers turn enemy templates into spawners: waves held back by time and
 * deaths, groups that join their parts, and weighted random picks. Tests build templates around
 * stub spawners, fill the controller's public fields and call RoomAwake, which builds the spawn
 * list; RoomStart follows where enemies are to be counted or released. The tests then ask the
 * stubs for releases by hand and move run.timeCount, the clock that wave times are measured
 * against.
 */
#include "battle/wave/RoomEnemyGroupCtrl.h"
#include "battle/wave/RoomEnemyRandCtrl.h"
#include "battle/wave/RoomWaveCtrl.h"
#include "enemy/registry/EnemyController.h"
#include "enemy/spawn/EnemySpawn.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "support/EngineTest.h"
#include "support/StubSpawn.h"

#include <string>
#include <vector>

using namespace Game;

namespace {

using TestSupport::StubSpawn;

// The registry has to exist before RoomStart, which adds the spawners' enemies to its count. The
// fixed seed makes random picks repeat from run to run, and the clock at zero lets wave start
// times be checked as plain numbers.
class RoomWaveCtrlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        registry = Engine::GameObject::Create("Enemies")->AddComponent<EnemyController>();
        run.rand->SetRandSeed(20261229);
        run.timeCount = 0;
    }

    // A controller template with one spawner child of `amount` enemies.
    RoomEnemyCtrl* Template(const std::string& name, int amount)
    {
        Engine::GameObject* root = Engine::GameObject::Create(name);
        RoomEnemyCtrl* ctrl = root->AddComponent<RoomEnemyCtrl>();
        // The spawner sits on a child because a controller collects its spawners from below
        // itself. The child's name tells later which template a spawner came from: template "A"
        // yields "ASpawn".
        Engine::GameObject* child = Engine::GameObject::Create(name + "Spawn");
        child->transform()->SetParent(root->transform());
        child->AddComponent<StubSpawn>()->enemyAmount = amount;
        return ctrl;
    }

    // The fields are still at their defaults when this returns; a test fills them and then calls
    // RoomAwake, so the order create, fill, awake must hold.
    template <class T>
    T* Controller()
    {
        return Engine::GameObject::Create("Controller")->AddComponent<T>();
    }

    static StubSpawn* SpawnOf(const RoomEnemyCtrl* ctrl) { return dynamic_cast<StubSpawn*>(ctrl->GetSpawns().at(0).get()); }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    EnemyController* registry = nullptr;
};

// The smaller of the two list sizes decides: 3 templates with 2 times make 2 waves, 1 template
// with 2 times makes 1, and no template makes none, however many times are given.
TEST_F(RoomWaveCtrlTest, WavesPlayAsManyTemplatesAsTheyHaveTimes)
{
    struct Case {
        int templates;
        int times;
        int waves;
    };
    for (const Case c : {Case{3, 2, 2}, Case{1, 2, 1}, Case{2, 2, 2}, Case{0, 2, 0}}) {
        RoomWaveCtrl* waves = Controller<RoomWaveCtrl>();
        for (int k = 0; k < c.templates; ++k) {
            waves->monsterTmpls.emplace_back(Template("Wave" + std::to_string(k), 1));
        }
        waves->waveTime.assign(static_cast<size_t>(c.times), 5000);
        waves->RoomAwake();
        EXPECT_EQ(waves->GetWaveAmount(), c.waves) << c.templates << " templates, " << c.times << " times";
        EXPECT_EQ(waves->GetSpawns().size(), static_cast<size_t>(c.waves));
        // Wave numbers for GetWaveTime start at 1, so 0 and one past the last time both give 0.
        // The upper end follows the times and not the waves: with 1 template and 2 times, wave 2
        // still reads 5000.
        EXPECT_EQ(waves->GetWaveTime(0), 0);
        EXPECT_EQ(waves->GetWaveTime(c.times + 1), 0);
        EXPECT_EQ(waves->GetWaveTime(c.times), 5000);
    }
}

// The clock stands at 170 for the whole exchange, far from the 10000 limit, so what lets the
// second wave go here is the state of the first one and not its time.
TEST_F(RoomWaveCtrlTest, NextWaveWaitsForThePreviousToBeSpawnedOutAndDead)
{
    RoomWaveCtrl* waves = Controller<RoomWaveCtrl>();
    waves->monsterTmpls = {Template("A", 2), Template("B", 2)};
    waves->waveTime = {10000, 10000};
    waves->RoomAwake();
    waves->RoomStart();
    StubSpawn* first = SpawnOf(waves);
    StubSpawn* second = dynamic_cast<StubSpawn*>(waves->GetSpawns().at(1).get());
    // RoomStart has made both enemies of the first spawner available, yet no wave counts as begun
    // until a release succeeds.
    EXPECT_EQ(first->realLeftEnemyAmount(), 2);
    EXPECT_EQ(waves->GetWaveCount(), 0);

    // Nothing is active: the first wave goes; the second must wait.
    run.timeCount = 170;
    EXPECT_TRUE(first->TryRelease());
    EXPECT_EQ(waves->GetWaveCount(), 1);
    // The start time is the clock at the first successful release, not at RoomStart; the wave's
    // time limit runs from here.
    EXPECT_EQ(waves->GetWaveStartTime(), 170);
    // Refused because one of the first wave's two enemies is still to be spawned.
    EXPECT_FALSE(second->TryRelease());
    EXPECT_TRUE(first->TryRelease());
    // The first spawner is used up, but the second still holds both of its enemies, so the room as
    // a whole is not complete.
    EXPECT_FALSE(waves->IsSpawnComplete());
    // Spawned out but alive: still waiting.
    EXPECT_FALSE(second->TryRelease());
    first->KillAll();
    EXPECT_TRUE(second->TryRelease());
    EXPECT_EQ(waves->GetWaveCount(), 2);
    EXPECT_TRUE(second->TryRelease());
    second->KillAll();
    EXPECT_TRUE(waves->IsSpawnComplete());
}

// The limit that counts is that of the wave now running. The first starts at 1000 with 10000 to
// go, so the second is refused at 10999 and let through at exactly 11000, with all but one of the
// first wave's enemies not even spawned.
TEST_F(RoomWaveCtrlTest, NextWaveGoesWhenTheCurrentWaveTimeRunsOutEvenWithEnemiesAlive)
{
    RoomWaveCtrl* waves = Controller<RoomWaveCtrl>();
    waves->monsterTmpls = {Template("A", 3), Template("B", 3)};
    waves->waveTime = {10000, 4000};
    waves->RoomAwake();
    waves->RoomStart();
    StubSpawn* first = SpawnOf(waves);
    StubSpawn* second = dynamic_cast<StubSpawn*>(waves->GetSpawns().at(1).get());
    run.timeCount = 1000;
    ASSERT_TRUE(first->TryRelease());
    run.timeCount = 10999;
    EXPECT_FALSE(second->TryRelease());
    run.timeCount = 11000;
    EXPECT_TRUE(second->TryRelease());
    EXPECT_EQ(waves->GetWaveCount(), 2);
    // The count stops one past the last wave, once that wave's time is up too.
    run.timeCount = 15000;
    // The first spawner still has two of its three enemies, so it can keep asking. Its result is
    // ignored, as the request serves to move the wave count: the second wave began at 11000 and
    // lasts 4000, so it is over at 15000.
    first->TryRelease();
    EXPECT_EQ(waves->GetWaveCount(), 3);
    run.timeCount = 30000;
    first->TryRelease();
    EXPECT_EQ(waves->GetWaveCount(), 3);
}

TEST_F(RoomWaveCtrlTest, GroupAndRandomControllersComposeTheirParts)
{
    RoomEnemyCtrl* a = Template("A", 1);
    RoomEnemyCtrl* b = Template("B", 1);
    RoomEnemyGroupCtrl* group = Controller<RoomEnemyGroupCtrl>();
    group->monsters = {a, b};
    group->RoomAwake();
    // A hard stop, since the next two checks index the list directly. The order of the spawners
    // follows the order of the monsters list.
    ASSERT_EQ(group->GetSpawns().size(), 2u);
    EXPECT_EQ(group->GetSpawns()[0]->name(), "ASpawn");
    EXPECT_EQ(group->GetSpawns()[1]->name(), "BSpawn");
    EXPECT_EQ(group->transform()->childCount(), 2);
    group->RoomStart();
    // One enemy from each of the two parts; starting the group starts the parts too. None has been
    // released yet, hence not complete.
    EXPECT_EQ(registry->enemyAmountLeft, 2);
    EXPECT_FALSE(group->IsSpawnComplete());

    // A zero weight is never picked; the amount stays within its bounds.
    RoomEnemyRandCtrl* picks = Controller<RoomEnemyRandCtrl>();
    RoomEnemyRandCtrl::RandInfo heavy;
    heavy.mounsterTmpl = a;
    heavy.weight = 5;
    RoomEnemyRandCtrl::RandInfo never;
    never.mounsterTmpl = b;
    never.weight = 0;
    picks->randInfos = {heavy, never};
    picks->amountMin = 2;
    picks->amountMax = 4;
    picks->RoomAwake();
    // The number of picks is random, so it is checked against both bounds, which are inclusive.
    // The names prove that the zero weight entry was left out of every pick.
    const size_t made = picks->GetSpawns().size();
    EXPECT_GE(made, 2u);
    EXPECT_LE(made, 4u);
    for (const Engine::Ref<EnemySpawn>& spawn : picks->GetSpawns()) {
        EXPECT_EQ(spawn->name(), "ASpawn");
    }

    RoomEnemyRandCtrl* none = Controller<RoomEnemyRandCtrl>();
    // The amount bounds stay at their defaults here, and these give no picks even though an entry
    // with weight 5 is on offer.
    none->randInfos = {heavy};
    none->RoomAwake();
    EXPECT_TRUE(none->GetSpawns().empty());
    EXPECT_TRUE(none->IsSpawnComplete());
    // A plain controller without spawner children counts as spawned out.
    RoomEnemyCtrl* empty = Controller<RoomEnemyCtrl>();
    empty->RoomAwake();
    EXPECT_TRUE(empty->IsSpawnComplete());
}

} // namespace
