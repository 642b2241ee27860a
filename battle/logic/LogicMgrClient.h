#pragma once
// Placed in every battle scene: feeds the logic clock from the physics step and, when the
// battle scene unloads, clears the battle's scene-bound state.
#include "engine/Scene.h"
#include "framework/core/SingletonBehaviourUnload.h"

namespace Game {

class LogicMgrClient : public Utility::SingletonBehaviourUnload<LogicMgrClient> {
    QV_COMPONENT(LogicMgrClient, Utility::SingletonBehaviourUnload<LogicMgrClient>, "Game.LogicMgrClient")

public:
    void Awake() override;
    void FixedUpdate() override;

private:
    // Static: the client itself is already destroyed when the unload notification runs.
    static void _onSceneUnload(Engine::Scene scene);
};

} // namespace Game
