#pragma once
// Lines of an older scene dialogue, kept as scene data: nothing plays them.
#include "battle/mission/script/ChangeMissionParam.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>
#include <vector>

namespace Mission {

class MissionDialog : public Engine::Component, public IMissionParamListener {
    QV_COMPONENT(MissionDialog, Engine::Component, "Mission.MissionDialog")

public:
    struct Dialog {
        float startTime = 0.0f;
        float endTime = 0.0f;
        int playerTmplId = 0;
        std::string content;
        QV_JSON(Dialog, startTime, endTime, playerTmplId, content)
    };

    int missionParam = 0;
    int missionParamValue = 0;
    std::vector<Dialog> dialogs;
    bool isCloseCamera = false;
    QV_FIELDS(missionParam, missionParamValue, dialogs, isCloseCamera)

    // Nothing: the record only holds data.
    void OnMissionParamChange(int key, int value) override;
};

} // namespace Mission
