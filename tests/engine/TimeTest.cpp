/*
 * Drives the engine clock by frames or seconds and checks what depends on it: coroutine waits,
 * physics steps, tasks and key states, with one test for the seeded random numbers. Scaled waits
 * and physics steps follow the time scale, while realtime waits and task delays go on at scale 0.
 * Coroutines and tasks are started first and only move on as the test runs frames.
 */
#include "engine/TestComponents.h"
#include "support/EngineTest.h"

using namespace Engine;
using EngineTests::Recorder;

namespace {

class TimeTest : public TestSupport::EngineTest {};

class StepCounter : public Component {
    QV_COMPONENT(StepCounter, Component, "Test.StepCounter")
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
QV_REGISTER_TYPE(StepCounter)

Routine WaitScaled(bool* done)
{
    co_await WaitForSeconds{0.5f};
    *done = true;
}

Routine WaitReal(bool* done)
{
    co_await WaitForSecondsRealtime{0.5f};
    *done = true;
}

Task<int> DelayedValue(int ms, int value)
{
    co_await Delay{ms};
    co_return value;
}

Task<> Chain(std::vector<int>* out)
{
    // The second delay begins only after the first value is stored, so 1 arrives after about 100
    // ms and 2 after about 200 ms.
    out->push_back(co_await DelayedValue(100, 1));
    out->push_back(co_await DelayedValue(100, 2));
}

Task<> Failing()
{
    co_await Delay{10};
    throw std::runtime_error("Duplicated load scene!");
}

TEST_F(TimeTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealTimeGoesOn)
{
    GameObject* go = GameObject::Create("Obj");
    auto* counter = go->AddComponent<StepCounter>();
    bool scaled = false;
    bool real = false;
    counter->StartCoroutine(WaitScaled(&scaled));
    counter->StartCoroutine(WaitReal(&real));
    Task<int> task = DelayedValue(500, 42);

    // One real second outlasts all three half-second waits, so the one still open is held back by
    // the time scale alone.
    Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_TRUE(real);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_FALSE(scaled);
    EXPECT_EQ(counter->steps, 0); // no physics steps at time scale 0
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

    Time::SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(counter->steps, 30); // 0.6 s in 20 ms steps (36 frames of 16.67 ms)
}

TEST_F(TimeTest, PhysicsStepsComeFromAccumulatedScaledTime)
{
    GameObject* go = GameObject::Create("Obj");
    auto* counter = go->AddComponent<StepCounter>();
    Frames(60); // one second
    EXPECT_EQ(counter->steps, 50);
    EXPECT_EQ(Time::fixedDeltaMs(), 20);
    // Sixty frames at double speed are two scaled seconds, or 100 steps of 20 ms on top of the
    // first 50.
    Time::SetTimeScale(2.0f);
    Frames(60);
    EXPECT_EQ(counter->steps, 150);
}

TEST_F(TimeTest, SequencesChainAndFailuresAreLoggedAlone)
{
    std::vector<int> out;
    Task<> chain = Chain(&out);
    Task<> failing = Failing();
    // Past the first 100 ms wait but short of the second; the later 0.1 s brings the total to 0.25
    // s.
    Seconds(0.15);
    EXPECT_EQ(out, std::vector<int>{1});
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Duplicated load scene!"));
    EXPECT_TRUE(failing.IsFaulted());
    Seconds(0.1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    EXPECT_TRUE(chain.IsCompleted());
}

TEST_F(TimeTest, FireAndForgetSequencesRunToTheEnd)
{
    int done = 0;
    // The returned task is dropped at once, yet the body must still finish. The pointer is a
    // parameter rather than a capture because captures live in the lambda object, which is gone by
    // the time the delay ends.
    [](int* d) -> Task<> {
        co_await Delay{50};
        ++*d;
    }(&done);
    Seconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TaskScheduler::LiveCount(), 0u);
}

TEST_F(TimeTest, KeysGoDownForOneFrame)
{
    // A tapped key comes up by itself after one frame, while a key set down stays down.
    Input::TapKey(KeyCode::P);
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(TimeTest, EngineRandomRepeatsForASeed)
{
    Random::InitState(7);
    const int a = Random::Range(1, 1000000);
    const float f = Random::value();
    Random::InitState(7);
    EXPECT_EQ(Random::Range(1, 1000000), a);
    EXPECT_EQ(Random::value(), f);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Both ends are allowed, as rounding can land on either.
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(0.005f, 0.03f);
        ASSERT_GE(v, 0.005f);
        ASSERT_LE(v, 0.03f);
    }
}

} // namespace
