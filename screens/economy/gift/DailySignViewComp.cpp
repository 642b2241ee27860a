/*
 * Draws one sign-in day and lets the player take it. DoShow sorts the day into taken, next or
 * later by comparing it with the record, and only the next day gets a refresh time. Update then
 * counts down to that time and swaps the timer for the take button. DoSign checks the order again
 * before it grants.
 */
#include "screens/economy/gift/DailySignViewComp.h"

#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Time.h"
#include "framework/config/GameDate.h"
#include "framework/ui/GameUI.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/gift/GiftRewardCells.h"

namespace Game {

QV_REGISTER_TYPE(DailySignViewComp)
QV_REGISTER_METHODS(DailySignViewComp, DoSign)

void DailySignViewComp::DoShow(const MgrDailySign::DailySignTemplate& day, const MgrDailySign::DataDailySign& record)
{
    // Kept by address for DoSign, so the template must stay alive while the row is in use.
    _dTmpl = &day;
    Utility::GameUI::SetText(txtName.get(), day.name);
    GiftRewardCells::Show(day.shows, nodeDrops.get(), dropPrefab.get(), _dropCompList);
    _nextTakeTime = 0;
    ScreenNodes::SetShown(nodeTake.get(), false);
    // With signDayCount 3, days 1 to 3 of the same turn are taken, day 4 is next, and day 5 or a
    // day of another turn shows neither mark nor timer.
    const bool sameTurn = day.turnId == record.tmplTurnId;
    if (sameTurn && day.id <= record.signDayCount) {
        ScreenNodes::SetShown(nodeTaked.get(), true);
        ScreenNodes::SetShown(nodeTime.get(), false);
    } else if (sameTurn && day.id == record.signDayCount + 1) {
        ScreenNodes::SetShown(nodeTaked.get(), false);
        ScreenNodes::SetShown(nodeTime.get(), true);
        _nextTakeTime = Utility::GameDate::GetZoneNextDailyRefreshTime(
            MgrRoot::DailyTimeZone, record.signRefreshTime, MgrRoot::DailyRefreshTime);
        // Makes the next Update evaluate the time at once, so a day already due does not wait half
        // a second for its button.
        _timeTick = 0.0f;
    } else {
        ScreenNodes::SetShown(nodeTaked.get(), false);
        ScreenNodes::SetShown(nodeTime.get(), false);
    }
}

void DailySignViewComp::Update()
{
    if (!ScreenNodes::IsShown(nodeTime.get()) || _nextTakeTime <= 0) {
        return;
    }
    _timeTick -= Engine::Time::deltaTime();
    if (_timeTick > 0.0f) {
        return;
    }
    _timeTick = 0.5f;
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (now < _nextTakeTime) {
        ScreenNodes::SetShown(nodeTake.get(), false);
        Utility::GameUI::SetTextTime2(txtTime.get(), _nextTakeTime - now);
    } else {
        ScreenNodes::SetShown(nodeTake.get(), true);
        // Hiding the timer also ends the polling, because Update returns early while it is hidden.
        ScreenNodes::SetShown(nodeTime.get(), false);
    }
}

void DailySignViewComp::DoSign()
{
    MgrDailySign& sign = *MgrDailySign::getInstance();
    const MgrDailySign::DataDailySign* record = sign.dataDailySign();
    // The record may have moved on since the row was drawn, so a click counts only for the day
    // right after the last signed one.
    if (_dTmpl == nullptr || record == nullptr || _dTmpl->turnId != record->tmplTurnId ||
        _dTmpl->id != record->signDayCount + 1) {
        return;
    }
    // A null result means nothing was signed, so neither the reward nor the server action follows.
    if (const MgrDailySign::DailySignTemplate* signed_ = sign.DoSign()) {
        GiftRewardCells::GrantDrop(signed_->drop);
        MgrServer::getInstance()->CommitAction("DoDailySign", "");
    }
}

} // namespace Game
