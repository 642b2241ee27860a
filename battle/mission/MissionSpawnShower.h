#pragma once
// A chance-tree node whose spawn creates a shower object and hands it its trigger entries.
#include "battle/mission/MissionShowerTrigger.h"
#include "battle/mission/MissionSpawn.h"

namespace Game {

class MissionSpawnShower : public MissionSpawn {
    QV_COMPONENT(MissionSpawnShower, MissionSpawn, "Game.MissionSpawnShower")
    QV_FIELDS(shower, triggers)

public:
    Engine::Ref<Engine::GameObject> shower;
    std::vector<MissionShowerTrigger::ShowerEventTrigger> triggers;

    void OnSpawn() override;
};

} // namespace Game
