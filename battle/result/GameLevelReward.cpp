/*
 * Presents the next unclaimed level reward and claims it, plain or doubled. DoShow fixes which
 * level the popup stands for; both take paths compare that with the account's claimed level before
 * they pay out. _finish then tells the opener and destroys the popup.
 */
#include "battle/result/GameLevelReward.h"

#include "account/DataRoot.h"
#include "account/MgrAdvertisement.h"
#include "account/MgrRoot.h"
#include "engine/Runtime.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(GameLevelReward)
QV_REGISTER_METHODS(GameLevelReward, DoTake, DoDoubleTake)

void GameLevelReward::DoShow(std::function<void()> cbFunc)
{
    _callbackFunc = std::move(cbFunc);
    const MgrRoot& root = *MgrRoot::getInstance();
    // With 2 levels rewarded the popup stands for level 3, and its texts show 4, the level being
    // entered.
    _rewardLevel = root.dataRoot->levelRewarded + 1;
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, _rewardLevel + 1);
    Utility::GameUI::SetText(txtLevel2.get(), std::nullopt, _rewardLevel + 1);
    const RootTemplate::LevelExpInfo* row = root.GetGameLevelTemplate(_rewardLevel);
    Utility::GameUI::SetText(txtDiamond.get(), std::nullopt, row != nullptr ? row->rewardDiamond : 0);
    // A description appears only where the row names itself as the next described level.
    const bool desc = row != nullptr && _rewardLevel == row->nextDescLevel;
    if (Engine::GameObject* node = nodeDesc.get()) {
        node->SetActive(desc);
    }
    if (desc) {
        Utility::GameUI::SetText(txtDesc.get(), row->desc);
    }
    if (Engine::GameObject* node = nodeDouble.get()) {
        node->SetActive(row != nullptr && row->doubleAdvId && !row->doubleAdvId->empty());
    }
}

// Turns false once the claimed level has moved on, which keeps a second press or a late video from
// paying again.
bool GameLevelReward::_isPending() const { return _rewardLevel == MgrRoot::getInstance()->dataRoot->levelRewarded + 1; }

void GameLevelReward::DoTake()
{
    if (!_isPending()) {
        return;
    }
    MgrRoot::getInstance()->DoGameLevelReward(false);
    _finish();
}

void GameLevelReward::DoDoubleTake()
{
    if (!_isPending()) {
        return;
    }
    const RootTemplate::LevelExpInfo* row = MgrRoot::getInstance()->GetGameLevelTemplate(_rewardLevel);
    if (row == nullptr || !row->doubleAdvId || row->doubleAdvId->empty()) {
        return;
    }
    // The popup may be gone, or the reward already taken plainly, by the time the video ends, so
    // the callback checks both again.
    const Engine::Ref<GameLevelReward> self(this);
    MgrAdvertisement::getInstance()->DoAdv(
        *row->doubleAdvId,
        [self] {
            GameLevelReward* reward = self.get();
            if (reward == nullptr || !reward->_isPending()) {
                return;
            }
            MgrRoot::getInstance()->DoGameLevelReward(true);
            reward->_finish();
        },
        nullptr);
}

void GameLevelReward::_finish()
{
    // Moved out before the call, so the callback runs at most once even if it leads back here.
    std::function<void()> cb = std::move(_callbackFunc);
    _callbackFunc = nullptr;
    if (cb) {
        cb();
    }
    Engine::Destroy(gameObject());
}

} // namespace Game
