/*
 * Checks delayed callbacks and delayed destruction that count real time, so they also run out
 * while the game's time scale is zero. The callback's flag tells its two endings apart: false when
 * the delay ran out, true when the object was destroyed first.
 */
#include "framework/runtime/GameUnscaledCallback.h"
#include "framework/runtime/GameUnscaledDestroy.h"
#include "support/EngineTest.h"

#include <vector>

using namespace Engine;
using Utility::GameUnscaledCallback;

namespace {

class GameUnscaledCallbackTest : public TestSupport::EngineTest {
protected:
    std::vector<bool> calls;
    GameUnscaledCallback::Callback Record()
    {
        // Captures the fixture, whose list outlives the objects in a test.
        return [this](bool destroyed) { calls.push_back(destroyed); };
    }
};

TEST_F(GameUnscaledCallbackTest, CountsRealTimeAlsoAtTimeScaleZero)
{
    GameObject* go = GameObject::Create("Fx");
    Time::SetTimeScale(0.0f);
    GameUnscaledCallback::DelayCallback(go, 0.5f, Record());
    Seconds(0.45);
    EXPECT_TRUE(calls.empty());
    Seconds(0.1);
    EXPECT_EQ(calls, std::vector<bool>{false});
    Seconds(1.0);
    EXPECT_EQ(calls.size(), 1u); // at most once
}

TEST_F(GameUnscaledCallbackTest, ArmingAgainReplacesAPendingCallback)
{
    GameObject* go = GameObject::Create("Fx");
    int first = 0;
    GameUnscaledCallback::DelayCallback(go, 0.0f, [&](bool) { ++first; });
    // Even a zero delay waits for a frame, which leaves time to replace the first callback; it is
    // dropped without a call.
    GameUnscaledCallback::DelayCallback(go, 0.0f, Record());
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(GameUnscaledCallbackTest, HiddenObjectPausesTheCountAndADestroyedOneCallsBackOnce)
{
    GameObject* go = GameObject::Create("Fx");
    GameUnscaledCallback::DelayCallback(go, 0.5f, Record());
    Seconds(0.3);
    go->SetActive(false);
    Seconds(2.0);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    // Only active time counts: 0.3 + 0.15 is still short of 0.5, and the next 0.1 passes it.
    Seconds(0.15);
    EXPECT_TRUE(calls.empty());
    Seconds(0.1);
    EXPECT_EQ(calls, std::vector<bool>{false});

    GameUnscaledCallback::DelayCallback(go, 5.0f, Record());
    Destroy(go);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST_F(GameUnscaledCallbackTest, DelayedDestroyGoesAfterRealTime)
{
    // The reference turns false once the object is destroyed, where a raw pointer would dangle.
    const Ref<GameObject> go(GameObject::Create("Fx"));
    Time::SetTimeScale(0.0f);
    Utility::GameUnscaledDestroy::DelayDestroy(go.get(), 0.2f);
    Seconds(0.1);
    EXPECT_TRUE(go);
    Seconds(0.15);
    EXPECT_FALSE(go);
}

} // namespace
