/*
 * On touch, sets one mission parameter if a mission manager exists, and destroys the token in
 * either case, without a gather flight.
 */
#include "battle/pickup/DropMissionParam.h"

#include "battle/mission/MissionManager.h"
#include "engine/Runtime.h"

namespace Game {

QV_REGISTER_TYPE(DropMissionParam)

void DropMissionParam::OnTouch()
{
    if (Mission::MissionManager* missions = Mission::MissionManager::getInstance()) {
        missions->SetMissionParam(missionParam, missionValue);
    }
    Engine::Destroy(gameObject());
}

} // namespace Game
