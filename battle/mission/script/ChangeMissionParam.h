#pragma once
// A list of mission parameters to set together.
#include "engine/Json.h"

#include <vector>

namespace Mission {

class ChangeMissionParam {
public:
    struct ChangeParamConfig {
        int missionParam = 0;
        int missionParamValue = 0;
        QV_JSON(ChangeParamConfig, missionParam, missionParamValue)
    };

    std::vector<ChangeParamConfig> config;
    QV_JSON(ChangeMissionParam, config)

    // In the listed order.
    void DoChange() const;
};

// What a parameter watcher would hear; the parameter store tells nobody, so watchers check on their own.
class IMissionParamListener {
public:
    virtual ~IMissionParamListener() = default;
    virtual void OnMissionParamChange(int key, int value) = 0;
};

} // namespace Mission
