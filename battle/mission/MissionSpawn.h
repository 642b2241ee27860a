#pragma once
// A node of a room's chance tree: evaluated once, when the root's conditions first hold, each
// node passes its chance, does its own spawn action, then spawns every eligible child or one
// picked by weight.
#include "battle/mission/TriggerCondition.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <optional>
#include <vector>

namespace Game {

class MissionSpawn : public Engine::Component {
    QV_COMPONENT(MissionSpawn, Engine::Component, "Game.MissionSpawn")
    QV_FIELDS(conditions, spawnProbability, spawnWeight, isUseSubWeight)

public:
    static constexpr int AlwaysSpawn = 100000000;
    static constexpr int CheckInterval = 300;

    std::optional<std::vector<TriggerCondition>> conditions;
    // Out of 100000000; that or more always spawns.
    int spawnProbability = AlwaysSpawn;
    int spawnWeight = 0;
    // Pick one child by weight instead of spawning all eligible ones.
    bool isUseSubWeight = false;
    bool isRoot = false;
    bool isTriggered = false;

    static void DoSpawn(MissionSpawn& spawn);

    void Awake() override;
    void Start() override;

    virtual bool IsConditionMatch();
    // The plain node only selects a branch.
    virtual void OnSpawn() {}
};

} // namespace Game
