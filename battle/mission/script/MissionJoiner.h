#pragma once
// An older record of a hero that would join on a mission parameter; data only, it acts on nothing.
#include "battle/mission/script/ChangeMissionParam.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"

namespace Mission {

class MissionJoiner : public IMissionParamListener {
    QV_TYPE_NAME("Mission.MissionJoiner")

public:
    Engine::Ref<Engine::GameObject> joinerPlayer;
    int missionParam = 0;
    int missionParamValue = 0;
    QV_JSON(MissionJoiner, joinerPlayer, missionParam, missionParamValue)

    // Nothing: the record only holds data.
    void OnMissionParamChange(int key, int value) override;
};

} // namespace Mission
