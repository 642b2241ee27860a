/*
 * Animates the level bar by moving the displayed level and experience in MgrRoot towards the real
 * ones in DataRoot. DoScroll only arms the movement; Update does the work, one level at a time,
 * and calls back once both agree. On the way up, a level whose reward is unclaimed holds the bar
 * full and opens the reward popup. With isAutoScroll the bar moves without DoScroll, after Awake
 * has claimed the older rewards.
 */
#include "battle/result/GameLevelShower.h"

#include "account/DataRoot.h"
#include "account/MgrRoot.h"
#include "battle/result/GameLevelReward.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"

#include <cmath>
#include <cstdlib>

namespace Game {

QV_REGISTER_TYPE(GameLevelShower)
QV_REGISTER_METHODS(GameLevelShower, OnClick)

void GameLevelShower::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    _onScrolling = false;
    MgrRoot& root = *MgrRoot::getInstance();
    _show(root.showLevel, root.showExp, root.GetGameLevelUpgradeExp(root.showLevel));
    if (isAutoScroll) {
        const DataRoot& data = *root.dataRoot;
        // Stops where the table has no row for the next pending reward.
        while (data.levelRewarded < data.level - 1 && root.GetGameLevelTemplate(data.levelRewarded + 1) != nullptr) {
            // With level 4 and 1 rewarded, this claims 2 and 3, so those levels don't stop the bar
            // for a popup.
            root.DoGameLevelReward(false);
        }
    }
}

void GameLevelShower::DoScroll(std::function<void()> cbFunc)
{
    _onScrolling = true;
    // A second call replaces a waiting callback without running it. Even if nothing has to move,
    // the callback comes from the next Update, not from here.
    _scrollCallback = std::move(cbFunc);
}

void GameLevelShower::Update()
{
    MgrRoot& root = *MgrRoot::getInstance();
    if (!isAutoScroll && !_onScrolling) {
        // While idle the bar just mirrors the displayed values, which can lag behind the real ones
        // until a scroll is started.
        _show(root.showLevel, root.showExp, root.GetGameLevelUpgradeExp(root.showLevel));
        return;
    }
    const DataRoot& data = *root.dataRoot;
    if (root.showLevel == data.level && root.showExp == data.exp) {
        if (_onScrolling) {
            _onScrolling = false;
            // The flag and the member are cleared before the call, so the callback may start
            // another scroll.
            std::function<void()> cb = std::move(_scrollCallback);
            _scrollCallback = nullptr;
            if (cb) {
                cb();
            }
        }
        return;
    }
    const int a = root.GetGameLevelUpgradeExp(root.showLevel);
    // The target within this level: empty when going down, full when going up, the real experience
    // once the levels match.
    const int b = data.level < root.showLevel ? 0 : (data.level > root.showLevel ? a : data.exp);
    // Unscaled time keeps the bar moving while the game's time scale is 0.
    _scrollTimeTick += Engine::Time::unscaledDeltaTime();
    // scrollSpeed is the milliseconds for one full level: with a = 200 and scrollSpeed = 1000,
    // 0.25 s gives 50 points.
    const float c = std::ceil(_scrollTimeTick * static_cast<float>(a) * 1000.0f / static_cast<float>(scrollSpeed));
    const int gap = std::abs(b - root.showExp);
    // Past the table's last row a level takes 0: a step of 0 would never arrive, so it finishes at once.
    const bool hasRow = root.GetGameLevelTemplate(root.showLevel) != nullptr;
    int shown = root.showExp;
    if (hasRow && c < static_cast<float>(gap)) {
        const int step = static_cast<int>(c);
        // The step counts from the start of the scroll, not from the last frame, so root.showExp
        // must stay unchanged until the target is reached.
        shown = b > root.showExp ? root.showExp + step : root.showExp - step;
    } else {
        root.showExp = b;
        if (data.level < root.showLevel) {
            root.showLevel -= 1;
            // Going down enters the lower level with a full bar, which then drains.
            root.showExp = root.GetGameLevelUpgradeExp(root.showLevel);
            // Restarts the clock, so that the next level begins from a step near 0.
            _scrollTimeTick = 0.0f;
        } else if (data.level > root.showLevel && data.levelRewarded >= root.showLevel) {
            root.showLevel += 1;
            root.showExp = 0;
            _scrollTimeTick = 0.0f;
            if (Engine::Animator* animator = _animator.get()) {
                animator->Play("GameLevelUpgrade", 0, 0.0f);
                animator->Update(0.0f);
            }
            if (upgradeEffect) {
                upgradeEffect->Play();
            }
        } else if (data.level > root.showLevel && _rewardView.get() == nullptr) {
            const Engine::GameObject* prefab = rewardPrefab.get();
            MainCanvas* canvas = MainCanvas::getInstance();
            if (prefab != nullptr && canvas != nullptr) {
                Engine::GameObject* view = MainCanvas::GameInstantiate(prefab, canvas->transform());
                _rewardView = view;
                if (GameLevelReward* reward = view->GetComponent<GameLevelReward>()) {
                    const Engine::Ref<GameLevelShower> self(this);
                    reward->DoShow([self] {
                        // The popup may outlive this bar, so the callback goes through a Ref.
                        // Clearing _rewardView lets the next level open its own popup.
                        if (GameLevelShower* shower = self.get()) {
                            shower->_rewardView = Engine::Ref<Engine::GameObject>();
                        }
                    });
                }
            }
        }
        shown = root.showExp;
    }
    _show(root.showLevel, shown, a);
}

void GameLevelShower::_show(int level, int exp, int maxExp)
{
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, level);
    if (Engine::Slider* bar = expBar.get()) {
        bar->SetMaxValue(static_cast<float>(maxExp));
        bar->SetValueWithoutNotify(static_cast<float>(exp));
    }
    Utility::GameUI::SetText(txtExp.get(), std::nullopt, exp, maxExp);
}

void GameLevelShower::OnClick()
{
    const Engine::GameObject* prefab = hintPrefab.get();
    ViewStack* stack = ViewStack::getInstance();
    // Placing the popover needs a screen rectangle, so on an object without a RectTransform the
    // click does nothing.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (prefab == nullptr || stack == nullptr || rect == nullptr) {
        return;
    }
    stack->CreateHintView(
        [prefab](Engine::GameObject* hint) { return MainCanvas::GameInstantiate(prefab, hint->transform()); },
        ViewStack::ConvertToWorldRect(rect));
}

} // namespace Game
