/*
 * Fills the popup once in Awake and runs the two ways of paying for a fast patrol. Both ask
 * MgrPatrol for the grant, show what came back and close the popup, even when the grant was empty.
 * The counts and the cost live in MgrPatrol, so nothing here has to be updated after a use.
 */
#include "screens/economy/patrol/PatrolFastView.h"

#include "account/MgrAdvertisement.h"
#include "account/MgrRoot.h"
#include "battle/result/StageShopDiamond.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "framework/ui/ViewStack.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/patrol/PatrolFastUses.h"
#include "screens/economy/patrol/PatrolViewRewardComp.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(PatrolFastView)
QV_REGISTER_METHODS(PatrolFastView, DoClose, DoFastRewardByAdv, DoFastRewardByDiamond)

namespace {

// A fast patrol that delivered nothing shows nothing.
void ShowGranted(const std::optional<std::vector<ExtraDropInstance>>& granted)
{
    if (granted && !granted->empty()) {
        DropRewardResult::Show(*granted, true);
    }
}

} // namespace

void PatrolFastView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<PatrolFastView>(ViewName, prefab);
}

void PatrolFastView::Awake()
{
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    // A preview of the rewards: coin and experience each go to their own cell, and other drop
    // types are not shown.
    for (const ExtraDropInstance& drop : patrol.CaculateFastReward()) {
        if (drop.type == ExtraDropInstance::Tp_Coin && coinComp.get() != nullptr) {
            coinComp->DoShow(drop);
        } else if (drop.type == ExtraDropInstance::Tp_GameExp && expComp.get() != nullptr) {
            expComp->DoShow(drop);
        }
    }
    ScreenNodes::SetShown(nodeAdv.get(), PatrolFastUses::HasAdv());
    const bool diamond = PatrolFastUses::HasDiamond();
    ScreenNodes::SetShown(nodeDiamond.get(), diamond);
    // The cost is written just when the diamond button is visible, as the text serves no purpose
    // otherwise.
    if (const MgrPatrol::PatrolFastReward* fast = patrol.GetPatrolFastReward(); diamond && fast != nullptr) {
        Utility::GameUI::SetText(txtDiamondCost.get(), std::nullopt, fast->dailyDiamondCost);
    }
}

void PatrolFastView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void PatrolFastView::DoFastRewardByAdv()
{
    const MgrPatrol::PatrolFastReward* fast = MgrPatrol::getInstance()->GetPatrolFastReward();
    // No video for a use that is not there.
    if (fast == nullptr || !PatrolFastUses::HasAdv()) {
        return;
    }
    // The popup may be gone when the video ends. The grant in the callback does not depend on it;
    // just the closing does.
    Engine::Ref<PatrolFastView> self(this);
    MgrAdvertisement::getInstance()->DoAdv(
        fast->dailyAdvId,
        [self] {
            ShowGranted(MgrPatrol::getInstance()->DoFastRewardByAdv());
            if (PatrolFastView* view = self.get()) {
                view->DoClose();
            }
        },
        nullptr);
}

// Enough diamonds grant at once. Otherwise the shop is opened with the cost, and its callback
// enters this method again, so the reward config is fetched anew and the balance checked again
// before anything is granted.
void PatrolFastView::DoFastRewardByDiamond()
{
    const MgrPatrol::PatrolFastReward* fast = MgrPatrol::getInstance()->GetPatrolFastReward();
    if (fast == nullptr) {
        return;
    }
    if (MgrRoot::getInstance()->IsDiamondEnough(fast->dailyDiamondCost)) {
        ShowGranted(MgrPatrol::getInstance()->DoFastRewardByDiamond());
        DoClose();
        return;
    }
    Engine::Ref<PatrolFastView> self(this);
    StageShopDiamond::Show(
        fast->dailyDiamondCost,
        [self] {
            if (PatrolFastView* view = self.get()) {
                view->DoFastRewardByDiamond();
            }
        },
        nullptr);
    StageFloatStr::Show("not enough diamond");
}

} // namespace Game
