/*
 * Polls whether the sign-in entry should show and opens the popup on a click.
 */
#include "screens/economy/gift/DailySignShortView.h"

#include "account/MgrEdition.h"
#include "engine/Time.h"
#include "progression/gift/MgrDailySign.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/DailySignView.h"

namespace Game {

QV_REGISTER_TYPE(DailySignShortView)
QV_REGISTER_METHODS(DailySignShortView, OnClick)

void DailySignShortView::Update()
{
    // Starts at 0, so the first Update decides the visibility at once; after that it is checked
    // every 3 seconds.
    _activeCheckTick -= Engine::Time::deltaTime();
    if (_activeCheckTick > 0.0f) {
        return;
    }
    _activeCheckTick = 3.0f;
    MgrDailySign& sign = *MgrDailySign::getInstance();
    const MgrDailySign::DataDailySign* record = sign.dataDailySign();
    // Needs the permission, a record and a table for the record's turn; the record is tested
    // before its turn is read.
    ScreenNodes::SetShown(nodeShow.get(), MgrEdition::GetPermission(MgrEdition::EditionInfo::EditionPermission::Key_DailySign) &&
            record != nullptr && sign.GetDailySignTemplate(record->tmplTurnId) != nullptr);
}

void DailySignShortView::OnClick() { DailySignView::DoShow(viewPrefab.get()); }

} // namespace Game
