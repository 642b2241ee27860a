#pragma once
// The battle scene's named point groups, for enemy movements and boss skills that go between
// designer-placed points. Rooms add theirs under keys that carry the room's sequence.
#include "engine/Json.h"
#include "engine/Math.h"
#include "framework/core/SingletonBehaviour.h"

#include <map>
#include <optional>
#include <vector>

namespace Game {

class MapConfig : public Utility::SingletonBehaviour<MapConfig> {
    QV_COMPONENT(MapConfig, Utility::SingletonBehaviour<MapConfig>, "Game.MapConfig")
    QV_FIELDS(pointConfig)

public:
    class MapPoints {
        QV_TYPE_NAME("Game.MapConfig.MapPoints")

    public:
        int groupKey = 0;
        // Offsets from the map configuration object's position.
        std::vector<Engine::Vector3> points;

        QV_JSON(MapPoints, groupKey, points)
    };

    // A room's group g is registered under g + room sequence x this.
    static constexpr int RoomKeyScale = 1000;

    std::optional<std::vector<MapPoints>> pointConfig;

    void Awake() override;

    // None for an unknown key.
    const MapPoints* GetPointConfig(int groupKey) const;
    // A key already taken is a broken configuration: logged, the first group stays.
    void AddExtraPointConfig(const std::vector<MapPoints>& cfg);

private:
    std::map<int, MapPoints> _pointConfigMap;
};

} // namespace Game
