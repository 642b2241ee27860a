/*
 * Stores integer switches by key and logs each write; after Clear every key reads as 0 until set
 * again.
 */
#include "battle/mission/MissionManager.h"

#include "engine/Log.h"
#include "engine/LogLine.h"

#include <string>

namespace Mission {

void MissionManager::SetMissionParam(int key, int value)
{
    _missionParamMap.Set(key, value);
    Engine::LogLine line;
    // Setting key 3 to 1 logs "SetMissionParam 3=1".
    line << "SetMissionParam " << key << '=' << value;
    line.Log();
}

int MissionManager::GetMissionParam(int key) const
{
    const int* value = _missionParamMap.Find(key);
    return value ? *value : 0;
}

void MissionManager::Clear() { _missionParamMap.Clear(); }

} // namespace Mission
