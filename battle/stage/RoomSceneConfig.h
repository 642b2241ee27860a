#pragma once
// A stage configuration: where the squad and the first room go, the room slots in play order,
// the enemy group, the enhancement keys, free custom values and, as one alternative of a list,
// its weight, conditions and room appearances.
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "progression/MgrChapter.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomSceneConfig {
    QV_TYPE_NAME("Game.RoomSceneConfig")

public:
    class RoomConfig {
        QV_TYPE_NAME("Game.RoomSceneConfig.RoomConfig")

    public:
        std::optional<std::vector<std::string>> roomGroupTags;
        // Absent: the stage's monsterGroupTag.
        std::optional<std::string> roomMonsterGroupTag;

        QV_JSON(RoomConfig, roomGroupTags, roomMonsterGroupTag)
    };

    class CustomConfig {
        QV_TYPE_NAME("Game.RoomSceneConfig.CustomConfig")

    public:
        std::string configKey;
        std::string configValue;

        QV_JSON(CustomConfig, configKey, configValue)
    };

    class AppearCondition {
        QV_TYPE_NAME("Game.RoomSceneConfig.AppearCondition")

    public:
        enum TypeDef : int {
            Tp_ChapterParam = 1,
            Tp_MagicPower = 2,
            Tp_StageBit = 3,
        };

        int type = 0;
        int param = 0;
        int value = 0;

        // An unknown type never holds.
        bool IsMatch(int missionStageBit) const;

        QV_JSON(AppearCondition, type, param, value)
    };

    Engine::Vector3 playerBornPosition{0.0f, 0.0f, 0.0f};
    Engine::Vector3 firstRoomPosition{0.0f, 0.0f, 0.0f};
    std::vector<RoomConfig> roomList;
    std::string monsterGroupTag;
    std::string enhanceMonsterHpTag;
    std::string enhanceMonsterDamageTag;
    std::string enhanceTrapDamageTag;
    // Must be present (may be empty), each key at most once.
    std::optional<std::vector<CustomConfig>> customConfigs;
    int appearWeight = 0;
    std::optional<std::vector<AppearCondition>> appearConditions;
    std::optional<std::vector<MgrChapter::ChapterTemplate::RoomAppearCount>> roomAppears;

    // Empty when the configuration is sound, else what is wrong with it.
    std::string Validate() const;
};

// Positions are read as [x, y, z] or {x, y, z}.
void from_json(const Engine::Json& j, RoomSceneConfig& config);
void to_json(Engine::Json& j, const RoomSceneConfig& config);

} // namespace Game
