/*
 * Drives state-machine animators and instanced clip players through simulated time and checks
 * which state or clip they reach and which events they raise. The prefabs carry a player together
 * with an AnimListener; a test moves time with the animator's own Update or the fixture's Seconds,
 * then reads the listener's ordered record. Where a test clears that record, the later counts
 * cover only what follows. The expected numbers rest on clip lengths, event times and exit times
 * stored in the prefabs, so a change to those assets changes the results here.
 */
#include "support/EngineTest.h"

#include "engine/anim/AnimationInstancing.h"
#include "engine/anim/AnimationInstancingManager.h"
#include "engine/anim/Animator.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace AnimTests {

// Clip events arrive by method name, so a new handler must also be listed in QV_REGISTER_METHODS
// below the class. Handlers with a number append it to their own name: OnHurt(3) is kept as
// "OnHurt3" and OnHurtEnd(77) as "OnHurtEnd77".
class AnimListener : public Component {
    QV_COMPONENT(AnimListener, Component, "Test.AnimListener")

public:
    std::vector<std::string> heard;
    void OnEvent(const std::string& tag) { heard.push_back(tag); }
    void OnAttackTime() { heard.push_back("OnAttackTime"); }
    void OnHurt(int n) { heard.push_back("OnHurt" + std::to_string(n)); }
    void OnImpact(int frame) { heard.push_back("OnImpact" + std::to_string(frame)); }
    void OnHurtEnd(int n) { heard.push_back("OnHurtEnd" + std::to_string(n)); }
    // Counts whole strings only: asking for "OnHurt" would not find "OnHurt3".
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};
QV_REGISTER_TYPE(AnimListener)
QV_REGISTER_METHODS(AnimListener, OnEvent, OnAttackTime, OnHurt, OnImpact, OnHurtEnd)

} // namespace AnimTests

namespace {

using AnimTests::AnimListener;

class AnimatorTest : public TestSupport::EngineTest {
protected:
    GameObject* Spawn(const char* path = "Anim/Fighter") { return Instantiate(Resources::Load<GameObject>(path)); }
    static std::string State(const Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }
};

TEST_F(AnimatorTest, EventsFireEveryLoopAtTheirTimes)
{
    GameObject* go = Spawn();
    auto* anim = go->GetComponent<Animator>();
    auto* ears = go->GetComponent<AnimListener>();
    anim->Play("attack", 0, 0.0f);
    // A step of zero length passes no time and must raise nothing, so the record starts empty at
    // clip time 0.
    anim->Update(0.0f);
    EXPECT_TRUE(ears->heard.empty());

    // Frame by frame through two loops of the half-second clip.
    anim->SetBool("IsAttack", true);
    // One second over a 0.5 s clip is two loops with two events each, hence four entries.
    Seconds(1.0);
    EXPECT_THAT(ears->heard, ::testing::ElementsAre("OnAttackTime", "AttackEnd", "OnAttackTime", "AttackEnd"));

    // One large step raises every loop's events, in order; a doubled speed doubles them.
    ears->heard.clear();
    // Catching up has to walk through the loops rather than jump to the final time: 60 / 0.5 = 120
    // loops, so 120 of each event.
    anim->Update(60.0f);
    EXPECT_EQ(ears->Count("OnAttackTime"), 120);
    EXPECT_EQ(ears->Count("AttackEnd"), 120);
    EXPECT_EQ(ears->heard[0], "OnAttackTime");
    EXPECT_EQ(ears->heard[1], "AttackEnd");
    ears->heard.clear();
    anim->SetFloat("UpSpeed", 2.0f);
    // The state's speed follows UpSpeed: 1 s at 2.0 covers 2 s of clip, and 2 / 0.5 gives 4 loops.
    anim->Update(1.0f);
    EXPECT_EQ(ears->Count("OnAttackTime"), 4);
    EXPECT_EQ(State(anim), "attack");
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndExitTimes)
{
    GameObject* go = Spawn();
    auto* anim = go->GetComponent<Animator>();
    auto* ears = go->GetComponent<AnimListener>();
    EXPECT_EQ(State(anim), "appear");
    EXPECT_EQ(State(anim, 1), "Empty");
    // The appear clip ends (raising its end event once) and leaves for idle on its exit time.
    anim->Update(0.5f);
    EXPECT_EQ(State(anim), "appear");
    // One second has now passed and appear lasts 0.6 s (PlayInFixedTime below reads 0.6 s as 1.0),
    // so the remaining 0.4 s are spent in idle instead of being dropped. That is why idle does not
    // stand at 0.
    anim->Update(0.5f);
    EXPECT_EQ(State(anim), "idle");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    EXPECT_THAT(ears->heard, ::testing::ElementsAre("AppearEnd"));

    // Bool by hashed id, a trigger from any state (used once), and back.
    anim->SetBool(Animator::StringToHash("IsAttack"), true);
    EXPECT_TRUE(anim->GetBool("IsAttack"));
    // Transitions are evaluated even when the step has no length.
    anim->Update(0.0f);
    EXPECT_EQ(State(anim), "attack");
    anim->SetTrigger("Hit");
    anim->Update(0.05f);
    EXPECT_EQ(State(anim), "hurt");
    EXPECT_EQ(ears->Count("OnHurt3"), 1);
    anim->SetBool("IsAttack", false);
    // Long enough to finish hurt. A trigger that stayed set would lead back into hurt and record a
    // second OnHurt3.
    anim->Update(0.3f);
    EXPECT_EQ(State(anim), "idle");
    EXPECT_EQ(ears->Count("OnHurt3"), 1);

    // Layers play on their own; a state that does not loop runs past 1 in normalized time.
    anim->Play("Highlight", 1, 0.0f);
    EXPECT_EQ(State(anim, 1), "Highlight");
    anim->Update(0.4f);
    EXPECT_EQ(State(anim, 1), "Empty");
    anim->PlayInFixedTime("appear", 0, 0.6f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

    // Unknown names are warnings; the ints stay whole.
    anim->Play("nope");
    anim->SetBool("Missing", true);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "state 'nope' could not be found"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "parameter 'Missing' does not exist"));
    anim->SetInteger("SkillId", 7);
    EXPECT_EQ(anim->GetInteger("SkillId"), 7);
    ASSERT_NE(anim->runtimeAnimatorController(), nullptr);
    const auto* clip = anim->runtimeAnimatorController()->FindClip("attack");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeStandsStill)
{
    GameObject* scaled = Spawn();
    GameObject* unscaled = Spawn();
    unscaled->GetComponent<Animator>()->updateMode = Animator::UpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    // Seconds moves the unscaled clock even at time scale 0, so both animators live through the
    // same second and only the clock they read differs.
    Seconds(1.0);
    EXPECT_EQ(State(scaled->GetComponent<Animator>()), "appear");
    EXPECT_EQ(State(unscaled->GetComponent<Animator>()), "idle");
    EXPECT_THAT(unscaled->GetComponent<AnimListener>()->heard, ::testing::ElementsAre("AppearEnd"));
    EXPECT_TRUE(scaled->GetComponent<AnimListener>()->heard.empty());

    // A disabled animator stands still, and starts over when enabled again.
    Time::SetTimeScale(1.0f);
    auto* anim = scaled->GetComponent<Animator>();
    anim->SetEnabled(false);
    Seconds(1.0);
    EXPECT_EQ(State(anim), "appear");
    // Enabling resets the parameters along with the state, so this value is lost. Had it survived,
    // idle would give way to attack and the last check would fail.
    anim->SetBool("IsAttack", true);
    anim->SetEnabled(true);
    EXPECT_FALSE(anim->GetBool("IsAttack"));
    Seconds(1.0);
    EXPECT_EQ(State(anim), "idle");
}

TEST_F(AnimatorTest, InstancedClipsPlayByNameWithFrameEvents)
{
    GameObject* go = Spawn("Anim/Crowd");
    auto* player = go->GetComponent<AnimationInstancing>();
    auto* ears = go->GetComponent<AnimListener>();
    ASSERT_NE(player->FindClip("hurt01"), nullptr);
    EXPECT_FLOAT_EQ(player->FindClip("hurt01")->length(), 0.3f);
    EXPECT_FALSE(player->HasClip("appear01"));
    EXPECT_EQ(player->currentClip()->name, "walk01");

    player->Play("fight01");
    Seconds(2.0); // two loops at 30 frames a second
    EXPECT_THAT(ears->heard, ::testing::ElementsAre("OnImpact12", "OnImpact12"));
    ears->heard.clear();
    player->speedParameter = 0.5f;
    player->playSpeed = 2.0f;
    // The two factors multiply: 0.5 * 2.0 = 1, normal speed, so one second is one loop with one
    // event.
    Seconds(1.0);
    EXPECT_EQ(ears->Count("OnImpact12"), 1);

    player->Play("hurt01");
    // Half a second outlasts the 0.3 s clip, which does not loop: its end event comes once,
    // playback stops and no frames remain.
    Seconds(0.5);
    EXPECT_EQ(ears->Count("OnHurtEnd77"), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->remainingFrames(), 0.0f);
    player->Play("appear01");
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "has no clip 'appear01'"));
    player->SetEmission(true);
    EXPECT_TRUE(player->emission());

    EXPECT_EQ(AnimationInstancingManager::instances().size(), 1u);
    // The list is static, shared between players; Clear empties it although the player on this
    // object still exists.
    AnimationInstancingManager::Clear();
    EXPECT_TRUE(AnimationInstancingManager::instances().empty());
    auto* host = go->GetComponent<AnimListener>();
    // The load finishes inside StartCoroutine without needing a frame, so the handle is already
    // done on the next line. The bundle is listed under the exact path passed in.
    const Coroutine load = host->StartCoroutine(AnimationInstancingManager::LoadAnimationBundle("x/AssetBundle/animationtexture"));
    EXPECT_FALSE(load.IsRunning());
    EXPECT_THAT(AnimationInstancingManager::loadedBundles(), ::testing::ElementsAre("x/AssetBundle/animationtexture"));
}

} // namespace
