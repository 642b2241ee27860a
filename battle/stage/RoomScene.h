#pragma once
// The room scene of a stage. When the battle scene is created it sets the stage up: new stage
// or resumed run, stage counters and seed, stage bits, the configuration (one alternative of a
// list when the file offers several), custom and enhancement values, then one room template
// per slot, chained exit door to entry door, each with its enemy controller, and the drop
// generators. When the scene starts it starts the enemy controllers still to come.
#include "battle/room/RoomCtrl.h"
#include "battle/stage/RoomSceneConfig.h"
#include "battle/wave/RoomEnemyCtrl.h"
#include "framework/core/RuntimeValue.h"
#include "framework/core/SingletonBehaviour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class RoomScene : public Utility::SingletonBehaviour<RoomScene> {
    QV_COMPONENT(RoomScene, Utility::SingletonBehaviour<RoomScene>, "Game.RoomScene")
    QV_FIELDS(roomTmpls, monsterHpEnhance, monsterDamageEnhance, trapDamageEnhance, roomEnhanceConfigPath)

public:
    class RoomTemplate {
        QV_TYPE_NAME("Game.RoomScene.RoomTemplate")

    public:
        // Its roomGroupTag puts the template into a group; its object's name identifies it.
        Engine::Ref<RoomCtrl> room;
        std::vector<Engine::Ref<RoomEnemyCtrl>> monsterTmpls;

        QV_JSON(RoomTemplate, room, monsterTmpls)
    };

    class RoomEnhanceInfo {
        QV_TYPE_NAME("Game.RoomScene.RoomEnhanceInfo")

    public:
        std::string key;
        // Per mille.
        int enhanceValue = 0;

        QV_JSON(RoomEnhanceInfo, key, enhanceValue)
    };

    class RoomEnahanceConfig {
        QV_TYPE_NAME("Game.RoomScene.RoomEnahanceConfig")

    public:
        std::optional<std::vector<RoomEnhanceInfo>> monsterHpEnhance;
        std::optional<std::vector<RoomEnhanceInfo>> monsterDamageEnhance;
        std::optional<std::vector<RoomEnhanceInfo>> trapDamageEnhance;

        QV_JSON(RoomEnahanceConfig, monsterHpEnhance, monsterDamageEnhance, trapDamageEnhance)
    };

    struct ConfigPick {
        RoomSceneConfig* config = nullptr;
        // 1-based; 0 when nothing is eligible.
        int index = 0;
    };

    // The stage configuration the next room scene builds; taken (and emptied) by its set-up.
    static inline Utility::RuntimeValue<std::optional<std::string>> RoomSceneConfigPath;

    std::vector<RoomTemplate> roomTmpls;
    std::optional<std::vector<RoomEnhanceInfo>> monsterHpEnhance;
    std::optional<std::vector<RoomEnhanceInfo>> monsterDamageEnhance;
    std::optional<std::vector<RoomEnhanceInfo>> trapDamageEnhance;
    // Replaces the three tables above when set.
    std::string roomEnhanceConfigPath;

    void Awake() override;
    void Start() override;

    // The room numbered roomId (from 1); none outside the stage's rooms.
    RoomCtrl* GetRoomCtrl(int roomId) const;
    RoomEnemyCtrl* GetMonsterCtrl(int roomId) const;
    // The placed object's name; empty outside the stage's rooms.
    std::string GetRoomPrefabName(int roomId) const;
    std::string GetMonsterPrefabName(int roomId) const;

    // Weighted pick among the eligible alternatives (weights below 1 count as 1 and are written back).
    static ConfigPick RandConfig(std::vector<RoomSceneConfig>& alternatives);

    const RoomSceneConfig& config() const { return _config; }
    int roomAmount() const { return static_cast<int>(_rooms.size()); }

protected:
    std::optional<RoomEnahanceConfig> _roomEnhanceCfg;
    RoomSceneConfig _config;
    // Index = room sequence - 1.
    std::vector<Engine::Ref<RoomCtrl>> _rooms;
    std::vector<Engine::Ref<RoomEnemyCtrl>> _monsters;

private:
    using GroupMap = std::map<std::string, std::vector<const RoomTemplate*>>;

    // False when a fatal error stopped it.
    bool _setUpStage();
    void _drawStageBits(bool keepBits);
    // False when the file is unreadable or offers nothing to build.
    bool _loadConfig(const std::string& path);
    void _applyEnhance();
    void _buildRooms(const GroupMap& groups, bool newStage, bool& fatal);
    const RoomTemplate* _randRoom(const GroupMap& groups, const RoomSceneConfig::RoomConfig& slot, bool& fatal) const;
    const RoomEnemyCtrl* _randRoomEnemy(const RoomTemplate& tmpl, const RoomSceneConfig::RoomConfig& slot) const;
    void _seedDrops();
    // The "version" alert for a room list shorter than the stage's room count; OK goes home.
    static void _showShortStageAlert();
    static bool _fatal(const std::string& message);

    // Set up while the scene's canvas does not exist yet: the alert waits for Start.
    bool _shortRoomList = false;
};

} // namespace Game
