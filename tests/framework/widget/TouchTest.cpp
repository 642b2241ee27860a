/*
 * Checks what holds back the player's input: touch locks owned by scene objects, a wait for a full
 * click, and a screen that stops movement while it is active. The tests step through frames and
 * seconds by hand, since locks are swept on a timer and touches are seen frame by frame.
 */
#include "battle/mission/MissionManager.h"
#include "engine/Input.h"
#include "framework/widget/GameUIClick.h"
#include "framework/widget/TouchMask.h"
#include "framework/widget/TouchMaskMgr.h"
#include "framework/widget/UILockPlayerOnActive.h"
#include "hero/squad/PlayerController.h"
#include "hero/roster/PlayerManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using Game::TouchMaskMgr;

namespace {

class TouchTest : public TestSupport::EngineTest {};

TEST_F(TouchTest, StaleMasksUnlockOneSweepAtATime)
{
    TouchMaskMgr& locks = *TouchMaskMgr::getInstance();
    GameObject* a = GameObject::Create("MaskA");
    a->AddComponent<Game::TouchMask>();
    Frames(1);
    EXPECT_TRUE(locks.IsTouchLocked());
    locks.Lock("Popup", GameObject::Create("MaskB"));
    // Both owners go without unlocking, so only the sweep can release their locks.
    Destroy(a);
    Destroy(GameObject::Find("MaskB"));
    Frames(1);
    EXPECT_TRUE(locks.IsTouchLocked()); // the first sweep takes one
    EXPECT_EQ(locks.lockCount(), 1u);
    Seconds(0.4);
    EXPECT_TRUE(locks.IsTouchLocked()); // no sweep before half a second
    // 0.4 + 0.15 seconds make 0.55, past the half second between sweeps, so the second lock goes
    // too.
    Seconds(0.15);
    EXPECT_FALSE(locks.IsTouchLocked());
}

TEST_F(TouchTest, ClickWaitStartedDuringATouchNeedsTheNextOne)
{
    int clicked = 0;
    Input::TouchDown(0, {10, 10});
    // The finger is already down here, so lifting it must not count as the click.
    Game::GameUIClick::WaitForClick(GameObject::Create("NewHero"), [&] { ++clicked; });
    Frames(2);
    Input::TouchUp(0);
    Frames(2);
    EXPECT_EQ(clicked, 0);
    Input::TouchDown(0, {10, 10});
    Frames(2);
    EXPECT_EQ(clicked, 0);
    Input::TouchUp(0);
    Frames(2); // a lifted finger still counts in the frame it goes
    EXPECT_EQ(clicked, 1);
    Input::TouchDown(0, {10, 10});
    Frames(2);
    Input::TouchUp(0);
    Frames(2);
    EXPECT_EQ(clicked, 1); // once
}

TEST_F(TouchTest, BattleScreenFreezesTheStickWhileShown)
{
    auto* controller = GameObject::Create("Squad")->AddComponent<PlayerController>();
    // Parameter 7 is to hold 0 while the screen is shown; closing it brings back the 1 that was
    // set before.
    controller->lockMoveMissionParam = 7;
    controller->lockMoveMissionParamValue = 0;
    GameObject* view = GameObject::Create("PauseView");
    view->SetActive(false);
    view->AddComponent<UILockPlayerOnActive>();
    auto& mission = *Mission::MissionManager::getInstance();
    mission.SetMissionParam(7, 1);

    view->SetActive(true);
    EXPECT_EQ(mission.GetMissionParam(7), 0);
    EXPECT_TRUE(PlayerManager::getInstance()->lockTempSkillEndTime());
    view->SetActive(false);
    EXPECT_EQ(mission.GetMissionParam(7), 1);
    EXPECT_FALSE(PlayerManager::getInstance()->lockTempSkillEndTime());
}

} // namespace
