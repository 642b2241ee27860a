/*
 * Builds tweens on transforms and plain values, advances the engine clock with Frames or Seconds,
 * and checks where values land, which callbacks ran and whether handles are still active. Only the
 * easing table needs no clock, because it calls the curve function directly. A frame counts as
 * 1/60 s, so the waits are chosen to stop clearly inside or clearly past a tween's end. Callbacks
 * capture test locals by reference, so those locals have to outlive the tweens that write to them.
 */
#include "support/EngineTest.h"

#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class TweenTest : public TestSupport::EngineTest {
protected:
    Transform* Make(const char* name = "Coin") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, EasesStartAndEndExactly)
{
    struct Case {
        Ease ease;
        // Matters only to the two Back curves. InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) =
        // -0.0876975, and OutBack with 2.0 is 1 + 0.25 * (3 * -0.5 + 2) = 1.125, so the second row
        // also proves that the argument is used and not a fixed constant.
        float overshoot;
        float half;
    };
    const std::vector<Case> cases = {
        {Ease::Linear, 1.70158f, 0.5f},
        {Ease::InQuad, 1.70158f, 0.25f},
        {Ease::OutQuad, 1.70158f, 0.75f},
        {Ease::OutSine, 1.70158f, 0.70710677f},
        {Ease::InBack, 1.70158f, -0.0876975f},
        {Ease::OutBack, 2.0f, 1.125f},
        {Ease::OutBounce, 1.70158f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared without tolerance because a finished tween must land exactly on
        // its target; only the midpoint may carry rounding error.
        EXPECT_EQ(EaseCurve::Evaluate(c.ease, 0.0f, c.overshoot), 0.0f);
        EXPECT_EQ(EaseCurve::Evaluate(c.ease, 1.0f, c.overshoot), 1.0f);
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, 0.5f, c.overshoot), c.half, 1e-5f);
    }
    EXPECT_EQ(EaseCurve::kDefault, Ease::OutQuad);
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderAndLandsExactly)
{
    Transform* coin = Make();
    coin->SetPosition({0, 0, 0});
    std::vector<std::string> order;
    auto up = Tweens::MoveY(coin, 5.0f, 0.45f).SetEase(Ease::OutQuad).OnComplete([&] { order.push_back("up"); });
    // Both Y moves share one target, so this one must read its start when its turn comes, at y =
    // 5, and not when it is created at y = 0.
    auto down = Tweens::MoveY(coin, 0.3f, 0.5f).SetEase(Ease::OutBounce).OnComplete([&] { order.push_back("down"); });
    auto side = Tweens::MoveX(coin, 4.0f, 0.5f).SetEase(Ease::OutSine).OnComplete([&] { order.push_back("side"); });
    Sequence seq = Tweens::CreateSequence();
    seq.Append(up).Append(down).Join(side).AppendCallback([&] { order.push_back("callback"); });
    seq.OnComplete([&] { order.push_back("sequence"); });
    // The joined part starts together with the one appended before it, so it adds no length: 0.45
    // + max(0.5, 0.5) = 0.95.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.95f);

    Seconds(0.3);
    EXPECT_GT(coin->position().y, 0.0f);
    EXPECT_EQ(coin->position().x, 0.0f); // the joined part waits for its start
    // Now at 0.6 s: the first move ended at 0.45, and the two parallel ones run until 0.95.
    Seconds(0.3);
    EXPECT_THAT(order, ::testing::ElementsAre("up"));
    Seconds(0.5);
    // Both parallel parts end at 0.95 s, and their callbacks come in the order they were added.
    // The appended callback follows them, and the sequence's own completion comes last.
    EXPECT_THAT(order, ::testing::ElementsAre("up", "down", "side", "callback", "sequence"));
    EXPECT_EQ(coin->position(), Vector3(4.0f, 0.3f, 0.0f));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOnKillAndWithTheTarget)
{
    Transform* a = Make("A");
    Transform* b = Make("B");
    Transform* c = Make("C");
    std::vector<std::string> resumed;
    // The tween and label are taken by value, so they live in the coroutine's frame while it is
    // suspended. The captured vector is reached through the lambda object itself, so that object
    // must outlive the tasks it started.
    auto wait = [&](Tween t, std::string label) -> Task<> {
        co_await t;
        resumed.push_back(label);
    };
    // Shared by the tweens on A and C. A final count of 1 therefore shows that destroying C ended
    // its tween without reporting a completion.
    int completed = 0;
    int killed = 0;
    Tween done = Tweens::Scale(a, 2.0f, 0.2f).OnComplete([&] { ++completed; });
    Tween stopped = Tweens::LocalMove(b, {9, 0, 0}, 5.0f).OnKill([&] { ++killed; });
    Tween orphan = Tweens::Rotate(c, {0, 90, 0}, 5.0f).OnComplete([&] { ++completed; });
    Task<> t1 = wait(done, "done");
    Task<> t2 = wait(stopped, "stopped");
    Task<> t3 = wait(orphan, "orphan");
    // Lets the three tweens get under way first, so the kill and the destruction hit running
    // tweens that already have a waiter.
    Frames(2);
    stopped.Kill();
    Destroy(c->gameObject());
    Seconds(0.3);
    EXPECT_THAT(resumed, ::testing::UnorderedElementsAre("done", "stopped", "orphan"));
    EXPECT_TRUE(t1.IsCompleted() && t2.IsCompleted() && t3.IsCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(a->localScale(), Vector3(2.0f));
    // A kill leaves the target where it stood: two frames out of 5 s cover far less than 1 of the
    // 9 units.
    EXPECT_LT(b->localPosition().x, 1.0f);
    EXPECT_FALSE(orphan.IsActive());

    // A routine on a component waits the same way.
    struct Waiter : Component {
        int steps = 0;
        Routine Run(Tween t)
        {
            co_await t;
            ++steps;
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    Tween t = Tweens::LocalMoveY(w->transform(), 1.0f, 0.1f);
    w->StartCoroutine(w->Run(t));
    // Three frames are 0.05 s, half of the tween's 0.1 s, so the routine must still be waiting.
    Frames(3);
    EXPECT_EQ(w->steps, 0);
    Seconds(0.2);
    EXPECT_EQ(w->steps, 1);
}

TEST_F(TweenTest, LoopsTimeBasesAndTheirKinds)
{
    Transform* bar = Make("Bar");
    bar->SetLocalScale({0, 1, 3});
    // Two yoyo loops go out and back, so the tween ends at 0.9 s on its starting scale, not on
    // 1.2.
    Tween grow = Tweens::Scale(bar, Vector3(1.2f, 1, 3), 0.45f).SetLoops(2, LoopType::Yoyo);
    Transform* light = Make("Light");
    Tween spin = Tweens::LocalRotate(light, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    Transform* fly = Make("Fly");
    Tween flyScaled = Tweens::LocalMoveX(fly, 10.0f, 1.0f).SetEase(Ease::Linear);
    Transform* flyU = Make("FlyUnscaled");
    Tween flyUnscaled = Tweens::LocalMoveX(flyU, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);

    // This is the turning point between the loops. The tolerance allows for the clock stopping
    // slightly to either side of it.
    Seconds(0.45);
    EXPECT_NEAR(bar->localScale().x, 1.2f, 0.05f);
    Seconds(0.5);
    EXPECT_EQ(bar->localScale(), Vector3(0, 1, 3)); // the second loop came back
    EXPECT_FALSE(grow.IsActive());

    Time::SetTimeScale(0.0f);
    const float scaledBefore = fly->localPosition().x;
    // Scaled tweens stay frozen at 0.95 s, while the unscaled one reaches 1.45 s and so passes its
    // 1 s end.
    Seconds(0.5);
    EXPECT_EQ(fly->localPosition().x, scaledBefore);
    EXPECT_EQ(flyU->localPosition().x, 10.0f);
    EXPECT_FALSE(flyUnscaled.IsActive());
    // Time scale is global state, so it is put back before the remaining checks.
    Time::SetTimeScale(1.0f);

    // An endless turn goes on; halfway through a loop it stands at 180 degrees.
    EXPECT_TRUE(spin.IsActive());
    // The turn has used 0.95 s of scaled time: -360 * 0.95 = -342, which is 18 degrees once
    // wrapped. Adding 360 before fmod brings a negative reading into the same range.
    const float z = light->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(360.0f - 360.0f * std::fmod(0.95f, 1.0f), 360.0f), 1.0f);
    spin.Kill();
    EXPECT_FALSE(spin.IsActive());
    // Jumps from about 9.5 straight to the end value without any further frame.
    flyScaled.Complete();
    EXPECT_EQ(fly->localPosition().x, 10.0f);
}

TEST_F(TweenTest, PunchesPathsAndValues)
{
    Transform* chest = Make("Chest");
    bool punched = false;
    Tween punch = Tweens::PunchRotation(chest, {0, 0, -15}, 10.0f, 13, 1.0f).OnComplete([&] { punched = true; });
    Seconds(0.5);
    EXPECT_GT(Math::Angle(chest->localRotation(), Math::Identity()), 0.1f);
    // Completing early, after 0.5 of 10 seconds, still fires the callback, and the punch returns
    // to its starting rotation rather than stopping at the angle it was given.
    punch.Complete();
    EXPECT_TRUE(punched);
    EXPECT_EQ(chest->localRotation(), Math::Identity());

    Transform* icon = Make("Icon");
    icon->SetPosition({0, 0, 0});
    std::vector<Vector3> seen;
    // The list holds only the points to travel to; the curve begins at the icon's current
    // position, (0, 0, 0).
    Tween path = Tweens::Path(icon, {{5, 5, 0}, {10, 0, 0}}, 1.0f, PathType::CatmullRom, false, 10)
                     .SetEase(Ease::Linear)
                     .OnUpdate([&] { seen.push_back(icon->position()); });
    Seconds(1.1);
    EXPECT_EQ(icon->position(), Vector3(10, 0, 0));
    ASSERT_FALSE(seen.empty());
    // The highest sampled position stands in for the middle point. Frames rarely hit (5, 5, 0)
    // exactly, hence the tolerances.
    const auto top = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.y < b.y; });
    EXPECT_NEAR(top->y, 5.0f, 0.2f); // through the middle point
    EXPECT_NEAR(top->x, 5.0f, 0.5f);

    int shown = 0;
    std::vector<int> updates;
    Tweens::ToInt([&] { return shown; }, [&](int v) { shown = v; }, 100, 0.5f).OnUpdate([&] { updates.push_back(shown); });
    Seconds(0.6);
    EXPECT_EQ(shown, 100);
    EXPECT_TRUE(std::is_sorted(updates.begin(), updates.end()));
    // Half a second gives about 30 updates, so more than 20 shows that the value was stepped frame
    // by frame and not set once.
    EXPECT_GT(updates.size(), 20u);
    // The path tween has already finished, so nothing on this target is left to kill.
    EXPECT_EQ(Tweens::Kill(icon), 0);
}

TEST_F(TweenTest, FinishedCoresAreReusedCleanOnlyOnceNoHandleHoldsThem)
{
    Transform* coin = Make();
    coin->SetLocalScale(Vector3(1.0f));
    // A finished tween whose handle is kept is never handed out again: it still reads as done.
    Tween kept = Tweens::MoveX(coin, 1.0f, 0.1f);
    Seconds(0.2);
    ASSERT_TRUE(kept.IsComplete());

    std::vector<std::string> calls;
    const TweenCore* killedCore = nullptr;
    {
        // Sets loops, delay and all four callbacks so that anything left behind in the reused core
        // would show up below.
        Tween old = Tweens::Scale(coin, 3.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetDelay(0.2f)
                        .OnStart([&] { calls.push_back("old start"); })
                        .OnUpdate([&] { calls.push_back("old update"); })
                        .OnComplete([&] { calls.push_back("old complete"); })
                        .OnKill([&] { calls.push_back("old kill"); });
        // A raw pointer, so that it does not itself keep the core held. It is only compared later,
        // never dereferenced.
        killedCore = old.core().get();
        Seconds(0.5);
        // Counts just the scale tween: the finished move on the same target is not running any
        // more.
        EXPECT_EQ(Tweens::Kill(coin), 1);
    }
    Frames(1); // the killed core goes back once its last handle is gone
    // Drops what the old tween rightly recorded, so any later entry could only come from a
    // callback that survived into the reused core.
    calls.clear();

    // About 1.6 here: 0.3 s of running after the delay, on the way from 1 to 3. A start value left
    // over from the old tween would be 1 and fail the one-frame check.
    const Vector3 from = coin->localScale();
    Tween reused = Tweens::Scale(coin, 2.0f, 0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(reused.core().get(), killedCore);
    EXPECT_NE(reused.core().get(), kept.core().get());
    EXPECT_EQ(reused.Duration(), 0.5f); // one loop, no delay: none of the old settings
    int done = 0;
    reused.OnComplete([&] { ++done; });
    Frames(1);
    // It read its own start: one frame of the way from where the scale stood.
    EXPECT_NEAR(coin->localScale().x, from.x + (2.0f - from.x) * (1.0f / 60.0f) / 0.5f, 1e-4f);
    Seconds(0.6);
    EXPECT_EQ(coin->localScale(), Vector3(2.0f));
    EXPECT_EQ(done, 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_EQ(coin->position().x, 1.0f);

    // An empty std::function is no callback, as a std::function member was before.
    LogCapture log;
    Tweens::MoveY(coin, 1.0f, 0.1f).OnComplete(std::function<void()>{}).OnKill(std::function<void()>{});
    Seconds(0.2);
    EXPECT_EQ(coin->position().y, 1.0f);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
