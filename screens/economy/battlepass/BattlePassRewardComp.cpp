/*
 * Draws one pass level and handles clicks on its free and VIP rewards. DoShow stores the level and
 * picks a locked, open or taken node for each side; the click handlers then read the visibility of
 * the open node to choose between claiming and showing a hint. A claim is recorded in
 * MgrBattlePass before the drop is granted. GrantReward and ShowRewardHint are static so that
 * BattlePassExtraReward can share them.
 */
#include "screens/economy/battlepass/BattlePassRewardComp.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/ExtraDropMgr.h"
#include "progression/RewardRoll.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "screens/economy/reward/DropRewardSelect.h"
#include "screens/economy/reward/HintReward.h"

namespace Game {

QV_REGISTER_TYPE(BattlePassRewardComp)
QV_REGISTER_METHODS(BattlePassRewardComp, DoClickFree, DoClickVip)

namespace {

// Shows one node of a set and hides the rest, so that a row never displays two states at once.
void ShowOnly(Engine::RectTransform* shown, std::initializer_list<Engine::RectTransform*> all)
{
    for (Engine::RectTransform* node : all) {
        ScreenNodes::SetShown(node, node == shown);
    }
}

} // namespace

// Levels count from 1 and the lists from 0, so level 1 reads index 0. Returns null for a missing
// group or list, a level below 1, or a level past the end; the click handlers then do nothing.
const MgrBattlePass::BattlePassReward* BattlePassRewardComp::_reward(bool vip) const
{
    const MgrBattlePass::BattlePassRewardGroup* group = MgrBattlePass::getInstance()->GetBattlePassRewardGroup();
    if (group == nullptr || _level < 1) {
        return nullptr;
    }
    const auto& list = vip ? group->vipRewards : group->freeRewards;
    const size_t index = static_cast<size_t>(_level - 1);
    return list && index < list->size() ? &(*list)[index] : nullptr;
}

void BattlePassRewardComp::DoShow(int level)
{
    // Stored first, because _reward and the click handlers work from it.
    _level = level;
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const int n = group != nullptr ? group->freeRewardCount() : 0;
    const int passLevel = data != nullptr ? data->level : 0;
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, level);
    ScreenNodes::SetShown(nodePrevLevel.get(), level > 1);
    // The link to the next row is hidden on the last level: with 30 rewards, level 29 shows it and
    // level 30 does not.
    ScreenNodes::SetShown(nodeNextLevel.get(), level < n);
    const std::initializer_list<Engine::RectTransform*> vipNodes{nodeVipLock.get(), nodeVipTaken.get(), nodeVipOpen.get()};
    // Taken is tested before open, as a taken reward also meets the level condition. At pass level
    // 5, an untaken VIP reward of level 5 is open for a VIP player and locked for others, while
    // that of level 6 is locked for both.
    if (pass.IsVipRewardTaken(level)) {
        ShowOnly(nodeVipTaken.get(), vipNodes);
    } else if (passLevel >= level && pass.IsVip()) {
        ShowOnly(nodeVipOpen.get(), vipNodes);
    } else {
        ShowOnly(nodeVipLock.get(), vipNodes);
    }
    const std::initializer_list<Engine::RectTransform*> freeNodes{nodeFreeLock.get(), nodeFreeTaken.get(), nodeFreeOpen.get()};
    if (pass.IsFreeRewardTaken(level)) {
        ShowOnly(nodeFreeTaken.get(), freeNodes);
    } else if (passLevel >= level) {
        ShowOnly(nodeFreeOpen.get(), freeNodes);
    } else {
        ShowOnly(nodeFreeLock.get(), freeNodes);
    }
    if (const MgrBattlePass::BattlePassReward* vip = _reward(true)) {
        Utility::GameUI::SetSprite(iconVip.get(), "MainScene/BattlePass/" + vip->icon);
    }
    if (const MgrBattlePass::BattlePassReward* free = _reward(false)) {
        Utility::GameUI::SetSprite(iconFree.get(), "MainScene/BattlePass/" + free->icon);
    }
}

// Records no claim itself, so the click handlers call their DoTake method before this one.
void BattlePassRewardComp::GrantReward(const MgrBattlePass::BattlePassReward& reward)
{
    const std::vector<ExtraDropInstance> rewards = RewardRoll::RollAndApply(reward.drop);
    DropRewardResult::Show(rewards, true);
}

void BattlePassRewardComp::ShowRewardHint(
    const MgrBattlePass::BattlePassReward& reward, const Engine::GameObject* hintPrefab, const Engine::Component* icon)
{
    ViewStack* stack = ViewStack::getInstance();
    if (reward.title.empty() || stack == nullptr || hintPrefab == nullptr || icon == nullptr) {
        return;
    }
    const MgrBattlePass::BattlePassReward* shown = &reward;
    // The callback holds plain pointers to the reward and the prefab, so both must still exist
    // when it runs.
    stack->CreateHintView(
        [hintPrefab, shown](Engine::GameObject* hint) -> Engine::GameObject* {
            Engine::GameObject* content = MainCanvas::GameInstantiate(hintPrefab, hint->transform());
            if (HintReward* rewardHint = content->GetComponent<HintReward>()) {
                rewardHint->Show(*shown);
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(ScreenNodes::RectOf(icon)));
}

void BattlePassRewardComp::DoClickFree()
{
    const MgrBattlePass::BattlePassReward* reward = _reward(false);
    if (reward == nullptr) {
        return;
    }
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    // The open node is as old as the last DoShow, so the claim is checked again before granting; a
    // second click on a stale row does nothing. A locked or taken reward shows its hint instead.
    if (ScreenNodes::IsShown(nodeFreeOpen.get())) {
        if (!pass.IsFreeRewardTaken(_level)) {
            pass.DoTakeFreeReward(_level);
            GrantReward(*reward);
        }
        return;
    }
    ShowRewardHint(*reward, rewardHintPrefab.get(), iconFree.get());
}

void BattlePassRewardComp::DoClickVip()
{
    const MgrBattlePass::BattlePassReward* reward = _reward(true);
    if (reward == nullptr) {
        return;
    }
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    if (!ScreenNodes::IsShown(nodeVipOpen.get())) {
        ShowRewardHint(*reward, rewardHintPrefab.get(), iconVip.get());
        return;
    }
    if (pass.IsVipRewardTaken(_level)) {
        return;
    }
    // A reward without a choice is claimed and granted at once; with isSelect the drop is rolled
    // now, but the claim waits for the pick.
    if (!reward->isSelect) {
        pass.DoTakeVipReward(_level);
        GrantReward(*reward);
        return;
    }
    // The callback captures the level by value and not the row, so it works even if the row is
    // gone by then.
    const int level = _level;
    DropRewardSelect::Show(RewardRoll::Roll(reward->drop), [level](const ExtraDropInstance& picked) {
        MgrBattlePass& p = *MgrBattlePass::getInstance();
        // Checked again at the time of the pick, so the level cannot be claimed twice while the
        // chooser is open. Only the picked drop is applied.
        if (p.IsVipRewardTaken(level)) {
            return;
        }
        p.DoTakeVipReward(level);
        ExtraDropMgr::ApplyGameCommonDrop(picked);
        DropRewardResult::Show({picked}, true);
    });
}

} // namespace Game
