/*
 * Keeps the popup's rows in step with the open gifts. OnEnable subscribes to changes of the gift
 * save data, and both that listener and the half-second timer in Update end in _rebuild, which
 * closes the popup once nothing is open. DoPayBuyTimeLimitGift is static and needs no open popup.
 */
#include "screens/economy/gift/TimeLimitGiftView.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/container/Int32.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/gift/GiftRows.h"

#include <algorithm>
#include "progression/RewardRoll.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

QV_REGISTER_TYPE(TimeLimitGiftView)
QV_REGISTER_METHODS(TimeLimitGiftView, DoClose)

void TimeLimitGiftView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<TimeLimitGiftView>(ViewName, prefab);
}

void TimeLimitGiftView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void TimeLimitGiftView::OnEnable()
{
    // Registers the save key before listening to it.
    MgrTimeLimitGift::getInstance()->CaculateActiveTimeLimitGift();
    Engine::Ref<TimeLimitGiftView> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrTimeLimitGift::DataSaveTag, [self] {
        if (TimeLimitGiftView* view = self.get()) {
            view->_rebuild();
        }
    });
    // Rows must exist and be stacked before _scroll can pick one and read its position.
    _rebuild();
    _scroll();
}

void TimeLimitGiftView::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrTimeLimitGift::DataSaveTag, _listener);
}

void TimeLimitGiftView::Update()
{
    _activeTimeTick -= Engine::Time::deltaTime();
    if (_activeTimeTick <= 0.0f) {
        // OnEnable has already built the rows, so the timer starts at a full half second too.
        _activeTimeTick = 0.5f;
        _rebuild();
    }
}

void TimeLimitGiftView::_rebuild()
{
    MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
    std::optional<std::vector<TimeLimitGiftComp::GiftInfo>> open = gifts.CaculateActiveTimeLimitGift();
    if (!open || open->empty()) {
        DoClose();
        return;
    }
    // A gift whose template is not found counts as lasting 0 seconds, so it ends at its start
    // time.
    auto endOf = [&gifts](const TimeLimitGiftComp::GiftInfo& g) {
        const MgrTimeLimitGift::TimeLimitGiftTemplate* tmpl = gifts.GetTimeLimitGiftTemplate(g.tmplId);
        return Utility::SaturatingAdd(g.startTime, tmpl != nullptr ? tmpl->lastTime : 0);
    };
    // Ends of 150 and 140 put the second gift first. Equal ends fall back to the template id, so
    // rows do not swap places between rebuilds.
    std::stable_sort(open->begin(), open->end(), [&](const auto& a, const auto& b) {
        const int32_t ea = endOf(a);
        const int32_t eb = endOf(b);
        return ea != eb ? ea < eb : a.tmplId < b.tmplId;
    });
    Engine::RectTransform* content = showList.get() != nullptr ? showList->content.get() : nullptr;
    GiftRows::Stack(_compList, open->size(), content, compPrefab.get(),
        [&](TimeLimitGiftComp& row, size_t i) { row.DoShow((*open)[i]); });
}

// Picks the shown, unguided gift that started last; on equal start times the upper row wins.
// Surplus rows keep their old gift info, hence the activeSelf test.
void TimeLimitGiftView::_scroll()
{
    const TimeLimitGiftComp* latest = nullptr;
    for (const Engine::Ref<TimeLimitGiftComp>& ref : _compList) {
        const TimeLimitGiftComp* row = ref.get();
        if (row == nullptr || !row->gameObject()->activeSelf() || !row->giftInfo() || row->giftInfo()->isGuided) {
            continue;
        }
        if (latest == nullptr || row->giftInfo()->startTime > latest->giftInfo()->startTime) {
            latest = row;
        }
    }
    if (latest != nullptr) {
        GiftRows::ScrollNearMiddle(showList.get(), ScreenNodes::RectOf(latest));
    }
}

void TimeLimitGiftView::DoPayBuyTimeLimitGift(const MgrTimeLimitGift::TimeLimitGiftTemplate* gift)
{
    if (gift == nullptr) {
        Engine::Debug::LogError("DoPayBuyTimeLimitGift without a time-limited gift");
        return;
    }
    MgrTimeLimitGift& gifts = *MgrTimeLimitGift::getInstance();
    if (gifts.IsTimeLimitGiftSelled(gift->id)) {
        return;
    }
    // Marked as sold before the roll, so a repeated call for the same gift stops at the check
    // above and grants nothing more.
    gifts.SetSelled(gift->id);
    DropRewardResult::ShowGranted(RewardRoll::RollAndApply(gift->drop));
}

} // namespace Game
