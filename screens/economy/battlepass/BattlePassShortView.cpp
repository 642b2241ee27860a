/*
 * Redraws the pass level and experience whenever the pass's save data changes, and checks about
 * once a second whether the season is running, to show or hide activeNode. OnEnable registers the
 * save listener and OnDisable removes it. Both the listener and a change from hidden to shown go
 * through _draw.
 */
#include "screens/economy/battlepass/BattlePassShortView.h"

#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/ui/GameUI.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassView.h"
#include "screens/economy/common/ScreenNodes.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(BattlePassShortView)
QV_REGISTER_METHODS(BattlePassShortView, OnClick)

void BattlePassShortView::Awake()
{
    if (!MgrBattlePass::getInstance()->IsBattlePassOpened()) {
        // Nothing in this class activates the object again; Update switches activeNode only.
        gameObject()->SetActive(false);
    }
}

void BattlePassShortView::OnEnable()
{
    if (!MgrBattlePass::getInstance()->IsBattlePassOpened()) {
        return;
    }
    // The result is dropped on purpose: the call registers the save key, which must happen before
    // the listener is added.
    MgrBattlePass::getInstance()->battlePassData();
    Engine::Ref<BattlePassShortView> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrBattlePass::DataSaveTag, [self] {
        if (BattlePassShortView* view = self.get()) {
            view->_draw();
        }
    });
    _draw();
}

void BattlePassShortView::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrBattlePass::DataSaveTag, _listener);
}

void BattlePassShortView::_draw()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    if (tmpl == nullptr || data == nullptr || group == nullptr) {
        return;
    }
    // The label stops at the number of free rewards, while the slider goes on to maxLevel. With 30
    // rewards and maxLevel 50, level 33 shows 30 and a bar still filling.
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, std::min(group->freeRewardCount(), data->level));
    if (Engine::Slider* slider = sliderExp.get()) {
        const bool below = data->level < tmpl->maxLevel;
        // At maxLevel there is no next level to fill, so 1 of 1 draws a full bar.
        slider->maxValue = below ? static_cast<float>(pass.GetCurrentMaxExp()) : 1.0f;
        slider->SetValue(below ? static_cast<float>(data->exp) : 1.0f);
    }
    ScreenNodes::SetShown(guideNode.get(), data->needGuide && MgrRoot::getInstance()->IsGameLevelEnough(3));
}

void BattlePassShortView::Update()
{
    // Starts at 0, so the first frame checks at once and later checks come a second apart.
    _activeCheckTick -= Engine::Time::deltaTime();
    if (_activeCheckTick > 0.0f) {
        return;
    }
    _activeCheckTick = 1.0f;
    const bool active = MgrBattlePass::getInstance()->IsBattlePassOpened() && BattlePassView::TimeLeft() >= 0;
    if (active && !ScreenNodes::IsShown(activeNode.get())) {
        ScreenNodes::SetShown(activeNode.get(), true);
        // Redrawn on the change from hidden to shown only; after that the listener keeps the
        // widget current.
        _draw();
    } else if (!active) {
        ScreenNodes::SetShown(activeNode.get(), false);
    }
}

void BattlePassShortView::OnClick()
{
    BattlePassView::DoShow(viewPrefab.get());
    MgrBattlePass::getInstance()->SetGuided();
}

} // namespace Game
