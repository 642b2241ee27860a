#pragma once
// Scene-bound mission switches, kept beside the run-wide ones for scenes that want their own.
#include "engine/Component.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/SingletonBehaviourUnload.h"

namespace Game {

class MissionController : public Utility::SingletonBehaviourUnload<MissionController> {
    QV_COMPONENT(MissionController, Utility::SingletonBehaviourUnload<MissionController>, "Game.MissionController")

public:
    void SetMissionParam(int key, int value) { _missionParamMap.Set(key, value); }
    // 0 when never set.
    int GetMissionParam(int key) const
    {
        const int* value = _missionParamMap.Find(key);
        return value ? *value : 0;
    }

private:
    Utility::OrderedMap<int, int> _missionParamMap;
};

} // namespace Game
