#pragma once
// The run's scene-wide mission switches: integer keys to integer values that room scripts,
// pickups, spawners and the squad's stick lock talk through.
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

namespace Mission {

class MissionManager : public Utility::Singleton<MissionManager> {
    QV_TYPE_NAME("Mission.MissionManager")

public:
    using ParamMap = Utility::OrderedMap<int, int>;

    void SetMissionParam(int key, int value);
    // 0 for a key never set.
    int GetMissionParam(int key) const;
    void Clear();
    // In the order the keys were first set (the run snapshot keeps that order).
    const ParamMap& missionParamMap() const { return _missionParamMap; }

private:
    ParamMap _missionParamMap;
};

} // namespace Mission
