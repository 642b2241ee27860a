/*
 * Writes each configured pair to the mission parameters, so a key listed twice ends with its later
 * value.
 */
#include "battle/mission/script/ChangeMissionParam.h"

#include "battle/mission/MissionManager.h"

namespace Mission {

void ChangeMissionParam::DoChange() const
{
    MissionManager* params = MissionManager::getInstance();
    for (const ChangeParamConfig& c : config) {
        params->SetMissionParam(c.missionParam, c.missionParamValue);
    }
}

} // namespace Mission
