/*
 * Checks a gauge of 0 to 1000 that fills on the logic clock while a hero has a target and is spent
 * whole when the finger lifts. SetUp builds the gauge with its slider and full effect and counts
 * the forced attacks of two heroes in one counter. Tests write mp directly and then let frames
 * run, because the visible parts follow in a later frame.
 */
#include "battle/mission/TriggerCondition.h"
#include "battle/ui/GlobalMp.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/camera/CameraShake.h"
#include "hero/squad/PlayerController.h"
#include "skill/global/BuffGlobalValueMgr.h"
#include "support/SquadScene.h"

using namespace Engine;

namespace {

class GlobalMpTest : public TestSupport::SquadScene {
protected:
    void SetUp() override
    {
        SquadScene::SetUp();
        GameObject* obj = GameObject::Create("MpGauge");
        obj->transform()->SetPosition({0.0f, 2.5f, 0.0f});
        gauge = obj->AddComponent<Game::GlobalMp>();
        // The run-wide gain bonus is looked up under 7, so tests have to change the value under
        // that same key.
        gauge->mpAddGlobalValueKey = 7;
        gauge->mpSliderMaxValue = 100;
        gauge->shakes = {{3.0f, 0.05f}, {0.0f, 0.05f}};
        GameObject* bar = GameObject::Create("Bar");
        bar->transform()->SetParent(obj->transform());
        gauge->mpSlider = bar->AddComponent<Slider>();
        gauge->mpSlider->SetMaxValue(100.0f);
        full = GameObject::Create("Full");
        full->transform()->SetParent(obj->transform());
        gauge->mpFullEffect = full;
        Build(2);
        // Both heroes report into one counter, so a single spending shows as 2.
        for (int i = 0; i < 2; ++i) {
            Hero(i).logic.events.AddListener(Game::PlayerEvent::EventType::EvtTp_ForceMpUse,
                [this](Object*) { ++forced; });
        }
    }

    // Frames are shorter than the gain period: the first change is one gain.
    int NextGain()
    {
        // Gives up after 30 frames and then returns 0, so a gauge that gains nothing fails the
        // test instead of hanging it.
        const int before = gauge->mp;
        for (int i = 0; i < 30 && gauge->mp == before; ++i) {
            Frames(1);
        }
        return gauge->mp - before;
    }

    Game::GlobalMp* gauge = nullptr;
    GameObject* full = nullptr;
    int forced = 0;
};

TEST_F(GlobalMpTest, GainsOnTheLogicClockUpToAFullGaugeWhileSomeHeroFights)
{
    EXPECT_EQ(gauge->mp, 1000); // every stage begins full
    EXPECT_TRUE(full->activeSelf());

    gauge->mp = 0;
    Seconds(1.0);
    EXPECT_EQ(gauge->mp, 0) << "nobody has a target";
    EXPECT_FALSE(gauge->IsCanUseMp());

    SetTarget(target->transform());
    struct Case {
        int start;
        float runWide;
        int after;
    };
    // The run-wide value is per mille of the gain, floored.
    for (const Case c : {Case{995, 0.0f, 1000}, Case{0, 500.0f, 15}, Case{0, 50.0f, 10}, Case{20, 0.0f, 30}}) {
        // The plain gain is 10: 500 adds 5, 50 adds 0.5 and is floored away, and from 995 the cap
        // at 1000 leaves 5. Clearing first keeps one case's bonus out of the next.
        Skill::BuffGlobalValueMgr::getInstance()->Clear();
        Skill::BuffGlobalValueMgr::getInstance()->ChangeEffectValue(7, c.runWide);
        gauge->mp = c.start;
        EXPECT_EQ(NextGain(), c.after - c.start) << c.start << " " << c.runWide;
    }
}

TEST_F(GlobalMpTest, LiftingTheFingerSpendsAFullGaugeOnEveryHerosMpAttack)
{
    // Scripts wait for the gauge through their condition.
    Game::TriggerCondition canUse;
    canUse.conditionType = Game::TriggerCondition::Type_CanUseMP;
    EXPECT_FALSE(canUse.IsConditionMatch()) << "nobody has a target";
    SetTarget(target->transform());
    Frames(2);
    EXPECT_TRUE(canUse.IsConditionMatch());
    // Only the growth is compared: one vibration per spending, not one per hero.
    const int vibrations = Application::vibrationCount();
    TapStick();
    EXPECT_EQ(gauge->mp, 0);
    EXPECT_EQ(forced, 2);
    EXPECT_EQ(Application::vibrationCount(), vibrations + 1);
    const auto* shake = camera->GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->isShaking());
    // mp drops at the lift, but the effect goes out in the gauge's next frame.
    Frames(1);
    EXPECT_FALSE(full->activeSelf());

    // Not again until the gauge has refilled.
    EXPECT_FALSE(canUse.IsConditionMatch());
    TapStick();
    EXPECT_EQ(forced, 2);
    EXPECT_FALSE(gauge->TryUseMp());
}

TEST_F(GlobalMpTest, UnderTheLockNothingGainsAndALiftSpendsNothing)
{
    SetTarget(target->transform());
    Frames(2);
    squad->DoGameLock();
    TapStick();
    EXPECT_EQ(gauge->mp, 1000);
    EXPECT_EQ(forced, 0);

    // Half full with the target still set, so there is room to gain and the lock is what holds the
    // gauge still.
    gauge->mp = 500;
    Seconds(1.0);
    EXPECT_EQ(gauge->mp, 500);
    squad->DoGameUnlock();
    Seconds(1.0);
    EXPECT_GT(gauge->mp, 500);
}

TEST_F(GlobalMpTest, TheGaugeShowsItsShareAndFollowsTheSquadAtItsOwnHeight)
{
    // 999 of 1000 is 99.9 on a slider of 100, floored to 99. With no target set, mp does not grow
    // meanwhile.
    gauge->mp = 999;
    Frames(1);
    EXPECT_EQ(gauge->mpSlider->value, 99.0f);
    EXPECT_FALSE(full->activeSelf());

    const Vector3 start = gauge->transform()->position();
    for (const auto& hero : squad->activePlayers) {
        hero->transform()->SetPosition(hero->transform()->position() + Vector3(6.0f, 0.0f, 0.0f));
    }
    // One frame only starts the move; the second that follows brings the gauge to the heroes'
    // average position.
    Frames(1);
    EXPECT_GT(gauge->transform()->position().x, start.x);
    Seconds(1.0);
    Vector3 centre(0.0f);
    for (const auto& hero : squad->activePlayers) {
        centre += hero->transform()->position() / 2.0f;
    }
    EXPECT_NEAR(gauge->transform()->position().x, centre.x, 0.05f);
    EXPECT_NEAR(gauge->transform()->position().z, centre.z, 0.05f);
    EXPECT_EQ(gauge->transform()->position().y, 2.5f);
}

} // namespace
