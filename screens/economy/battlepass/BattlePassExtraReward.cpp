/*
 * Shows and pays out the extra rewards for pass levels beyond the free reward list. Earned derives
 * the number earned from the pass level, and data->extraReward is the number already taken; DoShow
 * displays the difference and OnClickExtraReward claims from it.
 */
#include "screens/economy/battlepass/BattlePassExtraReward.h"

#include "framework/ui/GameUI.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassRewardComp.h"
#include "screens/economy/common/ScreenNodes.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(BattlePassExtraReward)
QV_REGISTER_METHODS(BattlePassExtraReward, OnClickExtraReward)

int BattlePassExtraReward::Earned()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    if (tmpl == nullptr || data == nullptr || group == nullptr) {
        return 0;
    }
    const int n = group->freeRewardCount();
    // Levels past the n listed rewards, capped at maxLevel - n and never below 0. With n = 30 and
    // maxLevel = 50, level 33 earns 3, level 28 earns 0 and level 60 earns 20.
    return std::max(0, std::min(data->level - n, tmpl->maxLevel - n));
}

void BattlePassExtraReward::DoShow()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    if (tmpl == nullptr || data == nullptr || group == nullptr) {
        return;
    }
    Utility::GameUI::SetSprite(iconExtra.get(), "MainScene/BattlePass/" + group->extraReward.icon);
    const int earned = Earned();
    const int taken = data->extraReward;
    ScreenNodes::SetShown(ndOpen.get(), taken < earned);
    if (taken < earned) {
        Utility::GameUI::SetText(txtOpen.get(), std::nullopt, earned - taken);
    }
    // The second number is the total the season can give, not the number earned so far.
    Utility::GameUI::SetText(txtTaken.get(), std::nullopt, taken, tmpl->maxLevel - group->freeRewardCount());
}

void BattlePassExtraReward::OnClickExtraReward()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    if (data == nullptr || group == nullptr) {
        return;
    }
    // The visibility of ndOpen, set by DoShow, decides what a click does: while it is hidden there
    // is nothing to claim, and the click brings up the reward's hint instead.
    if (!ScreenNodes::IsShown(ndOpen.get())) {
        BattlePassRewardComp::ShowRewardHint(group->extraReward, rewardHintPrefab.get(), iconExtra.get());
        return;
    }
    // The node can lag behind the data until the next DoShow, so the counts are compared again.
    // One click grants one reward, however many are waiting.
    if (data->extraReward < Earned()) {
        pass.DoTakeExtraReward();
        BattlePassRewardComp::GrantReward(group->extraReward);
    }
}

} // namespace Game
