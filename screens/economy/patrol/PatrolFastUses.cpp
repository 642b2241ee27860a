/*
 * Answers from the saved counters whether a fast patrol is left, without writing to them. Missing
 * config or save data counts as no use left.
 */
#include "screens/economy/patrol/PatrolFastUses.h"

#include "account/MgrRoot.h"
#include "framework/config/GameDate.h"
#include "progression/patrol/MgrPatrol.h"

namespace Game {

namespace {

bool NewDay(const MgrPatrol::PatrolRewardDataSave& data)
{
    return Utility::GameDate::IsZoneNewRefreshDay(
        MgrRoot::DailyTimeZone, data.dailyRefreshTime, Utility::GameDate::GetUnixTime(), MgrRoot::DailyRefreshTime);
}

} // namespace

bool PatrolFastUses::HasAdv()
{
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    const MgrPatrol::PatrolFastReward* fast = patrol.GetPatrolFastReward();
    const MgrPatrol::PatrolRewardDataSave* data = patrol.dataSave();
    // A counter from before the refresh is ignored rather than reset here: with a limit of 3, a
    // saved count of 3 gives false today and true once the next refresh has passed.
    return fast != nullptr && data != nullptr && (NewDay(*data) || data->fastAdvTimes < fast->dailyAdvTimes);
}

bool PatrolFastUses::HasDiamond()
{
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    const MgrPatrol::PatrolFastReward* fast = patrol.GetPatrolFastReward();
    const MgrPatrol::PatrolRewardDataSave* data = patrol.dataSave();
    return fast != nullptr && data != nullptr && (NewDay(*data) || data->fastDiamondTimes < fast->dailyDiamondTimes);
}

} // namespace Game
