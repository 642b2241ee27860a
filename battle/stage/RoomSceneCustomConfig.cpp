/*
 * Keeps the current stage's settings in a string map that is replaced as a whole and read by key.
 */
#include "battle/stage/RoomSceneCustomConfig.h"

namespace Game {

void RoomSceneCustomConfig::SetCustomConfig(const std::vector<RoomSceneConfig::CustomConfig>& configs)
{
    // Without this, keys the new stage lacks would still return the previous stage's values.
    _customConfigMap.Clear();
    for (const RoomSceneConfig::CustomConfig& config : configs) {
        _customConfigMap.Set(config.configKey, config.configValue);
    }
}

std::optional<std::string> RoomSceneCustomConfig::GetCustomConfig(const std::string& key) const
{
    const std::string* value = _customConfigMap.Find(key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace Game
