#pragma once
// The free key/value settings of the current stage configuration; they stay until the next
// stage set-up replaces them.
#include "battle/stage/RoomSceneConfig.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomSceneCustomConfig : public Utility::Singleton<RoomSceneCustomConfig> {
    QV_TYPE_NAME("Game.RoomSceneCustomConfig")

public:
    void SetCustomConfig(const std::vector<RoomSceneConfig::CustomConfig>& configs);
    // None when the key is missing.
    std::optional<std::string> GetCustomConfig(const std::string& key) const;
    // The same without a copy: null when the key is missing (the mission checks ask every step).
    const std::string* FindCustomConfig(const std::string& key) const { return _customConfigMap.Find(key); }

private:
    Utility::OrderedMap<std::string, std::string> _customConfigMap;
};

} // namespace Game
