/*
 * Indexes the scene's point groups by key on Awake and takes further groups from rooms through the
 * same duplicate check.
 */
#include "battle/map/MapConfig.h"

#include "engine/Log.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(MapConfig)

void MapConfig::Awake()
{
    if (pointConfig) {
        AddExtraPointConfig(*pointConfig);
    }
}

const MapConfig::MapPoints* MapConfig::GetPointConfig(int groupKey) const
{
    const auto it = _pointConfigMap.find(groupKey);
    // Adding groups does not move map nodes, so the pointer stays valid while this component
    // lives.
    return it != _pointConfigMap.end() ? &it->second : nullptr;
}

void MapConfig::AddExtraPointConfig(const std::vector<MapPoints>& cfg)
{
    for (const MapPoints& group : cfg) {
        if (!_pointConfigMap.emplace(group.groupKey, group).second) {
            Engine::Debug::LogError("MapConfig point group " + std::to_string(group.groupKey) + " repeated, ignored");
        }
    }
}

} // namespace Game
