/*
 * Shows the sign-in days of the current turn as a list of rows. While enabled it listens to the
 * sign-in save data and rebuilds the rows after each change, so a row that signs need not update
 * its neighbours. When the record or its table is missing, the popup closes itself.
 */
#include "screens/economy/gift/DailySignView.h"

#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/GiftRows.h"

namespace Game {

QV_REGISTER_TYPE(DailySignView)
QV_REGISTER_METHODS(DailySignView, DoClose)

void DailySignView::DoShow(const Engine::GameObject* prefab)
{
    ViewStack::OpenStackPopup<DailySignView>(ViewName, prefab);
}

void DailySignView::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

void DailySignView::OnEnable()
{
    // Registers the save key before listening to it.
    MgrDailySign::getInstance()->dataDailySign();
    Engine::Ref<DailySignView> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrDailySign::DataSaveTag, [self] {
        if (DailySignView* view = self.get()) {
            view->_rebuild();
        }
    });
    _rebuild();
    // Scrolls on opening only, after the rows exist; a rebuild caused by a save leaves the
    // player's scroll position alone.
    _scroll();
}

void DailySignView::OnDisable()
{
    MgrData::getInstance()->RemoveSaveDataChangeListener(MgrDailySign::DataSaveTag, _listener);
}

void DailySignView::_rebuild()
{
    MgrDailySign& sign = *MgrDailySign::getInstance();
    const MgrDailySign::DataDailySign* record = sign.dataDailySign();
    const MgrDailySign::DailySignConfig* table = record != nullptr ? sign.GetDailySignTemplate(record->tmplTurnId) : nullptr;
    if (table == nullptr || !table->tmpls) {
        DoClose();
        return;
    }
    Engine::RectTransform* content = showList.get() != nullptr ? showList->content.get() : nullptr;
    // The callback reads the table and record of this rebuild, so each row is drawn from the same
    // state.
    GiftRows::Stack(_compList, table->tmpls->size(), content, compPrefab.get(),
        [&](DailySignViewComp& row, size_t i) { row.DoShow((*table->tmpls)[i], *record); });
}

void DailySignView::_scroll()
{
    for (const Engine::Ref<DailySignViewComp>& ref : _compList) {
        DailySignViewComp* row = ref.get();
        // Stops at the first visible row without the taken mark, normally the next day to sign. It
        // relies on _rebuild having set the marks, and does not scroll when all days are taken.
        if (row != nullptr && row->gameObject()->activeSelf() && !ScreenNodes::IsShown(row->nodeTaked.get())) {
            GiftRows::ScrollNearMiddle(showList.get(), ScreenNodes::RectOf(row));
            return;
        }
    }
}

} // namespace Game
