/*
 * Checks three guide widgets against a small battle squad: a movement hint, a condition-driven
 * control hint and a blinking skill bar. The tests change the state the widgets watch, such as the
 * squad's move centre or a mission parameter, let engine time pass and then look at the result.
 * Nothing notifies the widgets directly, so each wait has to cover the delay until they notice the
 * change.
 */
#include "battle/mission/MissionManager.h"
#include "battle/ui/GuideControl.h"
#include "battle/ui/GuidePlayerMove.h"
#include "battle/ui/GuideTempSkill.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"
#include "support/AssetFiles.h"
#include "support/BattleSquad.h"
#include "support/EngineTest.h"

using namespace Game;

namespace {

class GuideWidgetsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UseAssets(TestSupport::DemoAssetsPath());
        squad = TestSupport::MakeBattleSquad(1, 100);
        // One frame lets the new squad start before a test creates widgets that look at it.
        Frames(1);
    }
    PlayerController* squad = nullptr;
};

TEST_F(GuideWidgetsTest, TheMoveHintGoesWithinHalfASecondOfAMoveBeyondHalfAUnit)
{
    // The Ref reads as null once the object is destroyed, so hint.get() tells whether the hint
    // still exists.
    const Engine::Ref<Engine::GameObject> hint(Engine::GameObject::Create("GuidePlayerMove"));
    hint->AddComponent<GuidePlayerMove>();
    Seconds(1.2);
    ASSERT_NE(hint.get(), nullptr);
    // Both offsets are taken from this fixed point and do not add up. The first, 0.3 on x and z,
    // is about 0.42 units long and stays under the half unit although its parts sum to 0.6; the
    // second is 0.6 along one axis and passes it.
    const Engine::Vector3 home = squad->transform()->position();
    // Less than half a unit is no move yet.
    squad->playerMoveCenter = home + Engine::Vector3(0.3f, 0.0f, 0.3f);
    Seconds(1.1);
    ASSERT_NE(hint.get(), nullptr);
    squad->playerMoveCenter = home + Engine::Vector3(0.0f, 0.0f, 0.6f);
    Seconds(0.52);
    EXPECT_EQ(hint.get(), nullptr);
}

TEST_F(GuideWidgetsTest, TheControlHintStaysItsMinimumAndComesBackWithoutRestartingItsTimer)
{
    Engine::GameObject* obj = Engine::GameObject::Create("GuideControl");
    obj->SetActive(false);
    GuideControl* guide = obj->AddComponent<GuideControl>();
    // The condition holds while mission parameter 1 has the value 1, so SetMissionParam(1, 1) and
    // SetMissionParam(1, 0) open and close the hint below.
    TriggerCondition open;
    open.conditionType = TriggerCondition::Type_MissionParam;
    open.param = 1;
    open.value = 1;
    guide->conditions = std::vector<TriggerCondition>{open};
    guide->isCanReset = true;
    guide->minDuration = 2.0f;
    Engine::GameObject* press = Engine::GameObject::Create("Press");
    press->transform()->SetParent(obj->transform(), false);
    guide->hintPress = press->AddComponent<Engine::Text>();
    Engine::GameObject* release = Engine::GameObject::Create("Release");
    release->transform()->SetParent(obj->transform(), false);
    guide->hintRelease = release->AddComponent<Engine::Text>();
    obj->SetActive(true);
    // With the condition unmet, the hint switches its own object off at start. It still has to
    // react later, so its checks cannot depend on the object being active.
    EXPECT_FALSE(obj->activeSelf());

    Mission::MissionManager& params = *Mission::MissionManager::getInstance();
    params.SetMissionParam(1, 1);
    Seconds(0.35);
    ASSERT_EQ(guide->state(), GuideControl::State::Shown);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(press->activeSelf());
    EXPECT_FALSE(release->activeSelf());
    // Read up to 0.35 s after the real showing. The loop below stops 1.6 s after this point, hence
    // at most about 1.95 s after the showing and still inside the 2 s minimum.
    const float shownAt = Engine::Time::realtimeSinceStartup();
    params.SetMissionParam(1, 0);
    Seconds(0.1);
    // The condition is gone but the minimum time is not over, so the hint waits in this state
    // while staying visible. When the condition returns, it goes back to Shown.
    EXPECT_EQ(guide->state(), GuideControl::State::WaitHide);
    params.SetMissionParam(1, 1);
    Seconds(0.4);
    EXPECT_EQ(guide->state(), GuideControl::State::Shown);
    params.SetMissionParam(1, 0);
    // Its timer runs from the first showing: it goes once 2 s have passed since then.
    while (Engine::Time::realtimeSinceStartup() - shownAt < 1.6f) {
        Frames(1);
    }
    EXPECT_TRUE(obj->activeSelf());
    // About 2.4 s after shownAt, so the minimum has passed and the pending hide can take place.
    Seconds(0.8);
    EXPECT_EQ(guide->state(), GuideControl::State::Hided);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(GuideWidgetsTest, TheTempSkillBarStartsBlinkingEarlyEnoughToEndOnAFadeOut)
{
    Engine::GameObject* obj = Engine::GameObject::Create("GuideTempSkill");
    obj->SetActive(false);
    GuideTempSkill* bar = obj->AddComponent<GuideTempSkill>();
    Engine::GameObject* img = Engine::GameObject::Create("Img");
    img->transform()->SetParent(obj->transform(), false);
    img->AddComponent<Engine::CanvasGroup>();
    bar->nodeImg = img->AddComponent<Engine::RectTransform>();
    bar->shineTime = 3.0f;
    bar->shineSpeedMin = 1.0f;
    bar->shineSpeedMax = 3.0f;
    obj->SetActive(true);
    // x = 6 fades, k = 7: one extra slow fade before the 3 s stretch.
    EXPECT_FLOAT_EQ(bar->realShineTime(), 4.0f);
    // No frame has run since activation: the blink length is already worked out, while the bar is
    // still dark and not blinking.
    EXPECT_EQ(bar->alpha(), 0.0f);
    EXPECT_FALSE(bar->isShining());
}

} // namespace
