/*
 * Follows animation events from a playing clip to the callbacks registered by name on the object's
 * event relay, and checks how often each may fire. The relay is made on the first request and
 * found again on the next.
 */
#include "engine/anim/Animator.h"
#include "framework/runtime/GameCustomEvent.h"
#include "support/EngineTest.h"

using namespace Engine;
using Utility::GameCustomEvent;

namespace {

class GameCustomEventTest : public TestSupport::EngineTest {};

TEST_F(GameCustomEventTest, AnimationEventsReachCallbacksWithinTheirLimits)
{
    GameObject* dancer = Instantiate(Resources::LoadTemplate("Fx/Dancer"));
    GameCustomEvent* relay = GameCustomEvent::GetGameCustomEvent(dancer);
    EXPECT_EQ(GameCustomEvent::GetGameCustomEvent(dancer), relay);
    int once = 0;
    int every = 0;
    relay->RegisterEvent("AttackEnd", [&] { ++once; });
    relay->RegisterEvent("AppearEnd", [&] { ++every; });
    // A limit of 0 means no limit. AttackEnd keeps the default, which lets it through once.
    relay->SetEventTriggerLimit("AppearEnd", 0);
    relay->SetEventTriggerLimit("Unknown", 5); // ignored

    auto* anim = dancer->GetComponent<Animator>();
    anim->Update(0.7f); // the opening clip's event
    EXPECT_EQ(every, 1);
    anim->SetBool("IsAttack", true);
    Seconds(2.0); // four loops of the half-second attack
    EXPECT_EQ(once, 1);

    // Registering again swaps the callback but keeps the count: still spent until the reset.
    int second = 0;
    relay->RegisterEvent("AttackEnd", [&] { ++second; });
    EXPECT_EQ(relay->Find("AttackEnd")->eventTriggerCount, 1);
    // The count is still spent, so the new callback must stay silent.
    relay->OnEvent("AttackEnd");
    EXPECT_EQ(second, 0);
    relay->ResetDuplicate();
    relay->OnEvent("AttackEnd");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(once, 1);
    for (int i = 0; i < 3; ++i) {
        relay->OnEvent("AppearEnd");
    }
    // One call came from the clip and three from the loop above.
    EXPECT_EQ(every, 4);

    relay->OnEvent("Nobody");
    EXPECT_TRUE(log.Contains("OnEvent Nobody not exist"));
}

} // namespace
