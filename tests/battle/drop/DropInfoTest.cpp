/*
 * Checks how drop points spend random numbers: one draw decides a point, and the objects it makes
 * take their seeds from the same generator. The dropped prefab acts as a probe, because it seeds
 * itself from the active generator on creation and so records which one was active and how far it
 * had moved. Tests compare that with a second generator stepped by hand from the same seed.
 */
#include "battle/chest/DropTouchObject.h"
#include "battle/drop/DropInfoArray.h"
#include "engine/Engine.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "support/AssetFiles.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <vector>

using namespace Game;

namespace {

class DropInfoTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const std::filesystem::path root = saveDir() / "assets";
        // An object that seeds its own generator from the active one when it is created.
        TestSupport::WriteAsset(root, "Drops/Probe.prefab", R"({"name":"Probe","components":[{"type":"Game.DropTouchObject"}]})");
        UseAssets(root);
        run.SetActiveRand(nullptr);
        run.rand->SetRandSeed(777);
        at = Engine::GameObject::Create("At")->transform();
        at->SetPosition({3.0f, 0.0f, 4.0f});
    }

    // A probability of 0 never drops and 100000000 is used as certain, so 50000000 is an even
    // chance. The copies share one template, and a successful roll creates them together.
    DropInfo Point(int probability, int copies)
    {
        DropInfo point;
        point.probability = probability;
        point.dropTransform = at;
        point.prefabs.emplace();
        for (int i = 0; i < copies; ++i) {
            point.prefabs->emplace_back(Engine::Resources::LoadTemplate("Drops/Probe"));
        }
        return point;
    }

    // Seeds come in the order the search finds the objects, which the test compares with the order
    // of creation.
    static std::vector<uint32_t> ProbeSeeds()
    {
        const std::vector<DropTouchObject*> found = Engine::FindObjectsOfType<DropTouchObject>();
        std::vector<uint32_t> seeds;
        for (const DropTouchObject* probe : found) {
            seeds.push_back(probe->randSeed()->randSeed());
        }
        return seeds;
    }

    GameLogicGlobal& run = *GameLogicGlobal::getInstance();
    Engine::Transform* at = nullptr;
};

TEST_F(DropInfoTest, EachPointCostsOneDrawAndItsObjectsSeedFromTheListItself)
{
    DropInfoArray list;
    list.drops = {Point(0, 2), Point(100000000, 3)};
    list.subRand = std::make_shared<GameRandom>();
    list.subRand->SetRandSeed(4242);

    // What the list's generator gives: one draw for each point, then two steps per object.
    GameRandom expect;
    // Both points are drawn for, including the one that cannot succeed. Leaving out its draw would
    // shift the three seeds that follow.
    expect.SetRandSeed(4242);
    expect.Range(1, GameLogicGlobal::probabilityMax);
    expect.Range(1, GameLogicGlobal::probabilityMax);
    std::vector<uint32_t> seeds;
    for (int i = 0; i < 3; ++i) {
        seeds.push_back(expect.CreateSubRand().randSeed());
    }

    const uint32_t runState = run.rand->randSeed();
    list.DoDrop();
    // The failed point made nothing; the other made three, each with a seed of its own, at its place.
    EXPECT_EQ(ProbeSeeds(), seeds);
    EXPECT_EQ(list.subRand->randSeed(), expect.randSeed());
    for (const DropTouchObject* probe : Engine::FindObjectsOfType<DropTouchObject>()) {
        EXPECT_EQ(probe->transform()->position(), at->position());
    }
    // The run's generator is untouched and again the active one.
    EXPECT_EQ(run.rand->randSeed(), runState);
    EXPECT_EQ(run.activeRand(), run.rand);
}

TEST_F(DropInfoTest, EqualSeedsGiveEqualRollsAndAListWithoutGeneratorUsesTheRunOne)
{
    DropInfo point = Point(50000000, 1);
    // Earlier drops stay in the scene, so each roll is measured as the growth in the object count:
    // 1 for a drop, 0 for none.
    const auto rolls = [&](const std::shared_ptr<GameRandom>& g) {
        std::vector<size_t> out;
        for (int i = 0; i < 20; ++i) {
            const size_t before = Engine::FindObjectsOfType<DropTouchObject>().size();
            point.DoDrop(g);
            out.push_back(Engine::FindObjectsOfType<DropTouchObject>().size() - before);
        }
        return out;
    };
    auto a = std::make_shared<GameRandom>();
    auto b = std::make_shared<GameRandom>();
    a->SetRandSeed(9);
    b->SetRandSeed(9);
    const auto first = rolls(a);
    EXPECT_EQ(first, rolls(b));
    // Both outcomes must occur, or two equal sequences would prove little. With the seed fixed at
    // 9 the result does not vary between runs.
    EXPECT_NE(std::count(first.begin(), first.end(), 1u), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 0u), 0);

    const uint32_t runState = run.rand->randSeed();
    // Without a generator the point falls back on the run's, seen here by its state moving on.
    point.DoDrop(nullptr);
    EXPECT_NE(run.rand->randSeed(), runState);
}

} // namespace
