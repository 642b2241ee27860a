/*
 * Builds the scrolling list of the battle pass and keeps it in step with the save data. OnEnable
 * adds a save listener, calls _doShow to create and stack the rows, and then _firstSetPosition to
 * scroll to the level that matters most. Later saves call _doShow alone, which reuses the rows it
 * has. Update refreshes the countdown and closes the popup when TimeLeft, which the purchase popup
 * and the main page widget also use, runs out.
 */
#include "screens/economy/battlepass/BattlePassView.h"

#include "account/MgrLang.h"
#include "account/MgrServer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "guide/dot/MgrRedDot.h"
#include "framework/config/TextFormat.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/HintString.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/battlepass/MgrBattlePass.h"
#include "screens/economy/battlepass/BattlePassPurchaseVIP.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(BattlePassView)
QV_REGISTER_METHODS(BattlePassView, DoClose, DoHintExp, DoPurchaseVip)

void BattlePassView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<BattlePassView>(ViewName, prefab, true);
}

void BattlePassView::DoPayBuyBattlePass()
{
    // The tier is granted before the commit, so that the commit follows the changed state.
    MgrBattlePass::getInstance()->OnBuyVip();
    MgrServer::getInstance()->CommitAction("BattlePass_BuyVip", "");
}

int32_t BattlePassView::TimeLeft()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    if (tmpl == nullptr || data == nullptr) {
        return 0;
    }
    // Start plus active length minus now: a start of 1000, a length of 600 and a time of 1200
    // leave 400 seconds. The saturating helpers clamp at the int32 limits instead of wrapping
    // round to a wrong sign.
    return Utility::SaturatingSub(Utility::SaturatingAdd(data->startTime, tmpl->termActiveTime), Utility::GameDate::GetUnixTime());
}

void BattlePassView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void BattlePassView::OnEnable()
{
    // Registers the save key before listening to it.
    MgrBattlePass::getInstance()->battlePassData();
    Engine::Ref<BattlePassView> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrBattlePass::DataSaveTag, [self] {
        if (BattlePassView* view = self.get()) {
            view->_doShow();
        }
    });
    _doShow();
    // Must follow _doShow, which creates the rows and sets the positions and content height read
    // here. The listener leaves this call out, so a claim does not throw the player back to
    // another place in the list.
    _firstSetPosition();
}

void BattlePassView::OnDisable()
{
    // Without this, a disabled view would go on rebuilding its list at each save.
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrBattlePass::DataSaveTag, _listener);
}

void BattlePassView::Update()
{
    // Counts down from 0, so the time is written on the first frame and then every half second.
    _activeTimeTick -= Engine::Time::deltaTime();
    if (_activeTimeTick > 0.0f) {
        return;
    }
    _activeTimeTick = 0.5f;
    const int32_t left = TimeLeft();
    if (left <= 0) {
        DoClose();
        return;
    }
    Utility::GameUI::SetTextTime2(txtTimeLeft.get(), left);
}

void BattlePassView::_doShow()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    const MgrBattlePass::BattlePassRewardGroup* group = pass.GetBattlePassRewardGroup();
    if (tmpl == nullptr || data == nullptr || group == nullptr) {
        return;
    }
    const int n = group->freeRewardCount();
    ScreenNodes::SetShown(txtLevel.get(), data->level < n);
    ScreenNodes::SetShown(txtExtra.get(), data->level >= n);
    if (data->level < n) {
        // The label names the level being worked towards: at level 4 it shows 5. From the last
        // reward level on, txtExtra takes its place.
        Utility::GameUI::SetText(txtLevel.get(), std::nullopt, data->level + 1);
    }
    const int m = pass.GetCurrentMaxExp();
    if (Engine::Slider* slider = sliderExp.get()) {
        const bool below = data->level < tmpl->maxLevel;
        slider->maxValue = below ? static_cast<float>(m) : 1.0f;
        slider->SetValue(below ? static_cast<float>(data->exp) : 1.0f);
    }
    // At maxLevel the text reads m of m, to match the full bar.
    Utility::GameUI::SetText(txtExp.get(), std::nullopt, data->level < tmpl->maxLevel ? data->exp : m, m);

    Engine::RectTransform* content = rewardList.get() != nullptr ? rewardList->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    // Rows are created once and kept; a later call adds only those still lacking.
    while (static_cast<int>(_rwdCompList.size()) < n && rewardPrefab.get() != nullptr) {
        Engine::GameObject* obj = MainCanvas::GameInstantiate(rewardPrefab.get(), content);
        // Named by level, so that a script can press one row.
        obj->SetName("Level" + std::to_string(_rwdCompList.size() + 1));
        // Added even when the prefab lacks the component, so that index level - 1 keeps matching
        // the level; the loop below skips such null entries.
        _rwdCompList.emplace_back(obj->GetComponent<BattlePassRewardComp>());
    }
    // The buy row exists only while a listed reward level is still ahead.
    if (data->level < n) {
        if (_buyExpComp.get() == nullptr && buyExpPrefab.get() != nullptr) {
            _buyExpComp = Engine::Ref<BattlePassBuyExp>(
                MainCanvas::GameInstantiate(buyExpPrefab.get(), content)->GetComponent<BattlePassBuyExp>());
        }
    } else if (BattlePassBuyExp* buy = _buyExpComp.get()) {
        Engine::Destroy(buy->gameObject());
        // Cleared at once, so that the stacking loop below and buyExpComp do not hand out the
        // destroyed row.
        _buyExpComp = Engine::Ref<BattlePassBuyExp>();
    }
    if (_extraRwdComp.get() == nullptr && extraRwdPrefab.get() != nullptr) {
        _extraRwdComp = Engine::Ref<BattlePassExtraReward>(
            MainCanvas::GameInstantiate(extraRwdPrefab.get(), content)->GetComponent<BattlePassExtraReward>());
    }
    // The running height of the rows stacked so far, which becomes the content height at the end.
    float sum = 0.0f;
    for (int level = 1; level <= n && static_cast<size_t>(level - 1) < _rwdCompList.size(); ++level) {
        BattlePassRewardComp* row = _rwdCompList[static_cast<size_t>(level - 1)].get();
        if (row == nullptr) {
            continue;
        }
        row->DoShow(level);
        ScreenNodes::StackFromTop(ScreenNodes::RectOf(row), sum);
        // The buy row goes right below the row of the current level: at level 4 it sits between
        // rows 4 and 5.
        if (level == data->level) {
            if (BattlePassBuyExp* buy = _buyExpComp.get()) {
                buy->DoShow();
                ScreenNodes::StackFromTop(ScreenNodes::RectOf(buy), sum);
            }
        }
    }
    if (BattlePassExtraReward* extra = _extraRwdComp.get()) {
        extra->DoShow();
        ScreenNodes::StackFromTop(ScreenNodes::RectOf(extra), sum);
    }
    // Set after the last row is stacked, since the scroll range depends on the full height.
    ScreenNodes::SetHeight(content, sum);
}

void BattlePassView::_firstSetPosition()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    Engine::ScrollRect* list = rewardList.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    if (data == nullptr || content == nullptr) {
        return;
    }
    const bool vip = pass.IsVip();
    int target = data->level;
    // Finds the lowest reached level with something left to claim, or stays at the current level.
    // At level 7 with free rewards taken up to 4, the target is 5; for a VIP player who has not
    // taken the VIP reward of level 2, it is 2.
    for (int level = 1; level <= data->level; ++level) {
        if (!pass.IsFreeRewardTaken(level) || (vip && !pass.IsVipRewardTaken(level))) {
            target = level;
            break;
        }
    }
    const float contentH = ScreenNodes::HeightOf(content);
    // Positions run downwards from 0, so -contentH is the bottom. It stays in use when the target
    // lies past the last row, where the extra rewards are.
    float y = -contentH;
    if (target >= 1 && static_cast<size_t>(target - 1) < _rwdCompList.size()) {
        if (Engine::RectTransform* row = ScreenNodes::RectOf(_rwdCompList[static_cast<size_t>(target - 1)].get())) {
            // Half the height above the anchored position is the top edge of a row with a centred
            // pivot: a row at -150 that is 100 high gives -100.
            y = row->anchoredPosition().y + ScreenNodes::HeightOf(row) * 0.5f;
        }
    }
    list->SetVerticalNormalizedPosition(ScreenNodes::TopPositionFor(contentH, ScreenNodes::HeightOf(ScreenNodes::RectOf(list)), y));
}

void BattlePassView::DoHintExp()
{
    ViewStack* stack = ViewStack::getInstance();
    const MgrBattlePass::BattlePassData* data = MgrBattlePass::getInstance()->battlePassData();
    if (stack == nullptr || hintStringPrefab.get() == nullptr || hintExp.get() == nullptr || data == nullptr) {
        return;
    }
    const std::string text = Utility::TextFormat::Format(MgrLang::GetDesc("BattlePass_HintExp"), {data->dailyHugeExpCount});
    // The callback takes its own copies of the prefab reference and the text, so it does not
    // depend on this view.
    Engine::Ref<Engine::GameObject> prefab = hintStringPrefab;
    stack->CreateHintView(
        [prefab, text](Engine::GameObject* hint) -> Engine::GameObject* {
            Engine::GameObject* content = MainCanvas::GameInstantiate(prefab.get(), hint->transform());
            if (auto* h = content->GetComponent<HintString>()) {
                h->Show(text);
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(hintExp.get()));
}

void BattlePassView::DoPurchaseVip()
{
    BattlePassPurchaseVIP::DoShow(purchaseVipPrefab.get());
    // Marked on opening the popup, whether or not the player goes on to buy.
    MgrRedDot::SetDoted(MgrRedDot::Tp_BattlePassPurchase);
}

} // namespace Game
