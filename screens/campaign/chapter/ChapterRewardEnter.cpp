/*
 * Keeps the reward entry in step with the saved milestone progress. Enabling subscribes to the
 * reward save tag and draws once, a notice for that tag draws again, and disabling removes the
 * subscription by its stored id.
 */
#include "screens/campaign/chapter/ChapterRewardEnter.h"

#include "account/MgrData.h"
#include "framework/ui/GameUI.h"
#include "progression/chapter/MgrChapterReward.h"
#include "screens/campaign/chapter/ChapterReward.h"

namespace Game {

QV_REGISTER_TYPE(ChapterRewardEnter)
QV_REGISTER_METHODS(ChapterRewardEnter, DoOpenChapterReward)

void ChapterRewardEnter::OnEnable()
{
    // The callback asks this reference for the component when it fires, and does nothing if it
    // gets null.
    Engine::Ref<ChapterRewardEnter> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrChapterReward::DataSaveTag, [self] {
        if (ChapterRewardEnter* e = self.get()) {
            e->_redraw();
        }
    });
    // Changes made while the entry was disabled were not heard, so it draws once here, after the
    // listener id is stored.
    _redraw();
}

void ChapterRewardEnter::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrChapterReward::DataSaveTag, _listener);
}

void ChapterRewardEnter::_redraw()
{
    MgrChapterReward* rewards = MgrChapterReward::getInstance();
    const int current = rewards->GetCurrentRewardTmplId();
    const MgrChapterReward::RewardTemplate* next = rewards->GetRewardTemplate(current);
    if (current == 0 || next == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    // Ready milestones from the current one on; next ends on the first not reached (or the last).
    int ready = 0;
    // Relies on consecutive milestone ids. With current 5, and 5 and 6 reached but not 7, ready
    // ends at 2 and next at 7; if 6 were the last, next would stay at 6.
    while (rewards->IsRewardTemplateMatch(*next)) {
        ++ready;
        const MgrChapterReward::RewardTemplate* after = rewards->GetRewardTemplate(current + ready);
        if (after == nullptr) {
            break;
        }
        next = after;
    }
    Utility::GameUI::SetText(txtCondition.get(), std::nullopt, next->chapterId, next->stageId);
    if (ndRewardAmt.get() != nullptr) {
        ndRewardAmt->gameObject()->SetActive(ready > 0);
    }
    if (ready > 0) {
        Utility::GameUI::SetText(txtRewardAmt.get(), std::nullopt, ready);
    }
    if (jewelAnima.get() != nullptr) {
        jewelAnima->SetBool("IsShake", ready > 0);
    }
}

void ChapterRewardEnter::DoOpenChapterReward() { ChapterReward::DoOpen(rewardViewPrefab.get()); }

} // namespace Game
