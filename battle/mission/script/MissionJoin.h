#pragma once
// An older hero join: the hero waiting in the scene joins the squad when the mission parameter
// reaches the value.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Mission {

class MissionJoin : public Engine::Component {
    QV_COMPONENT(MissionJoin, Engine::Component, "Mission.MissionJoin")

public:
    int joinMissionParam = 0;
    int joinMissionParamValue = 0;
    // The hero object waiting in the scene.
    Engine::Ref<Engine::GameObject> playerObject;
    bool triggered = false;
    QV_FIELDS(joinMissionParam, joinMissionParamValue, playerObject)

    void Update() override;

private:
    void _join(Engine::GameObject& hero) const;
};

} // namespace Mission
