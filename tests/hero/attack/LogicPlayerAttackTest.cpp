/*
 * Checks how the hero's attack scheduler decides when an action may run: by its interval, by a
 * full MP gauge, or by a forced MP attack. A small test action notes the logic time at which it
 * was let through, so the tests can compare whole timelines. The scheduler belongs to a
 * LogicPlayer in the fixture that borrows the info record of a hero in the scene, so MP changes
 * can be read from that record. Actions are added before Init, which numbers them in list order
 * from 1.
 */
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "battle/ui/GlobalMp.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/LogicPlayer.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "support/BuffTest.h"

#include <vector>

using namespace Engine;

namespace {

// Attacks whenever its interval and MP allow; records when.
class TestAttack : public Game::LogicPlayerAttack::AttackAction {
    QV_COMPONENT(TestAttack, Game::LogicPlayerAttack::AttackAction, "Tests.TestAttack")

public:
    // Logic times in ms at which TryAttack succeeded, in order.
    std::vector<int> times;
    void Init() override {}
    bool TryAttack(int wait, Engine::Transform*&) override
    {
        // The interval is checked first, and && stops there if it is not over. The other way
        // round, an action that is still waiting would already have spent the MP.
        if (!CheckInterval(wait) || !TrySpendMp()) {
            return false;
        }
        times.push_back(Game::GameLogicGlobal::getInstance()->timer.timeTriggerCount);
        OnAttacked(false);
        return true;
    }
};

QV_REGISTER_TYPE(TestAttack)

class LogicPlayerAttackTest : public TestSupport::BuffTest {
protected:
    Game::LogicPlayer player;

    TestAttack* AddAction(GameObject* obj, int interval, bool needMp)
    {
        auto* act = obj->AddComponent<TestAttack>();
        act->attackInterval = interval;
        act->isNeedMp = needMp;
        player.attackCtrl.attackActions.emplace_back(act);
        return act;
    }
};

TEST_F(LogicPlayerAttackTest, IntervalsUnderTheShootSpeedBuffAndMpAttacks)
{
    Game::PlayerInfo& info = AddHero(1, 100, 100);
    // Shares the hero's record: without it the MP earned by this player's attacks would not show
    // in info.
    player.info = heroes[0]->GetComponent<Game::PlayerCtrl>()->logic.info;
    TestAttack* shot = AddAction(heroes[0], 1000, false);
    TestAttack* mpShot = AddAction(heroes[0], 0, true);
    auto* sound = heroes[0]->AddComponent<AudioSource>();
    sound->clip = Resources::Load<AudioClip>("Heroes/Shoot");
    shot->attackAudios.emplace_back(sound);
    // Drops whatever sounded during set-up, so that the count below covers attack starts only.
    AudioSource::ClearHistory();
    AdvanceTo(1000);
    player.attackCtrl.Init(&player);
    EXPECT_EQ(shot->actionIndex, 1);
    EXPECT_EQ(mpShot->actionIndex, 2);
    // 59 frames of 17 ms are 1003 ms, the first whole number of frames past the 1000 ms interval.
    // From 1000 on this gives attacks at 2003 and 3006.
    for (int t = 1000; t <= 3100; t += 17) {
        AdvanceTo(t);
    }
    // The first tick finds the interval elapsed since logic time 0; then every 1000 ms, on the 17 ms grid.
    EXPECT_EQ(shot->times, (std::vector<int>{1000, 2003, 3006}));
    EXPECT_EQ(AudioSource::history().size(), 3u); // its sound at every start
    EXPECT_EQ(info.mp, 3);
    EXPECT_TRUE(mpShot->times.empty());

    // A full gauge: the MP action attacks in its turn (the first is waiting) and spends it.
    info.mp = 1000;
    // The next frame after the loop, whose last one was 3091. The plain shot attacked at 3006 and
    // is still waiting.
    AdvanceTo(3108);
    ASSERT_EQ(mpShot->times.size(), 1u);
    // The full gauge is spent, and then the MP attack itself earns one point like any other.
    EXPECT_EQ(info.mp, 1);

    // Shoot speed 2.0 halves the interval.
    auto fast = HeroOwner(0).CreateBuff(Keep(Make(T::Type_ShootSpeed, 0, 2.0f)));
    EXPECT_EQ(shot->EffectiveInterval(), 500);
    shot->UpdateChangedAttackSpeed(shot->EffectiveInterval());
    EXPECT_EQ(shot->changedAttackSpeed, 1000);
}

TEST_F(LogicPlayerAttackTest, AForcedMpAttackCutsTheHerosAnimationNotTheActions)
{
    GameObject::Create("MpGauge")->AddComponent<Game::GlobalMp>();
    AddHero(1, 100, 100);
    player.info = heroes[0]->GetComponent<Game::PlayerCtrl>()->logic.info;
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(heroes[0]->transform(), false);
    Animator* anim = body->AddComponent<Animator>();
    anim->SetController(Resources::Load<AnimatorController>("Heroes/Hero"));
    // The actions sit on an object of their own, beside the body.
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(heroes[0]->transform(), false);
    // An interval this long keeps the plain shot from attacking by itself at time 1000, so its
    // attack can be set by hand below.
    TestAttack* shot = AddAction(arm, 100000, false);
    TestAttack* mpShot = AddAction(arm, 0, true);
    AdvanceTo(1000);
    player.attackCtrl.Init(&player);
    // The plain shot's attack is under way.
    player.attackCtrl.currentAction = shot;
    anim->SetBool("IsAttack", true);
    player.events.InvokeEvent(Game::PlayerEvent::EventType::EvtTp_ForceMpUse, nullptr);
    EXPECT_EQ(mpShot->times.size(), 1u);
    // The animator sits on Body, not on Arm or below it. The flag is cleared only if the animator
    // is looked up from the hero rather than from the action's own object.
    EXPECT_FALSE(anim->GetBool("IsAttack"));
}

} // namespace
