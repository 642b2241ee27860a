#pragma once
// Decides how a stage ends. Every 500 ms of logic time it looks at the squad first, then at the
// enemies: no hero left offers the run's single revive, or ends the chapter as lost once that is
// spent; no enemy left (pending spawns count) with the win conditions holding ends it as won.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "framework/timer/TimerBase.h"

#include <optional>
#include <vector>

namespace Game {

class StageCtrl : public Engine::Component {
    QV_COMPONENT(StageCtrl, Engine::Component, "Game.StageCtrl")
    QV_FIELDS(winPrefab, losePrefab, revivePrefab, winCondition, winOperation)

public:
    static constexpr int CheckInterval = 500;

    Engine::Ref<Engine::GameObject> winPrefab;
    Engine::Ref<Engine::GameObject> losePrefab;
    Engine::Ref<Engine::GameObject> revivePrefab;
    // Absent or empty holds.
    std::optional<std::vector<TriggerCondition>> winCondition;
    std::optional<std::vector<TriggerOperation>> winOperation;

    void Awake() override;
    void Start() override;

    // The timer callback; false ends the check.
    bool OnStageCheck();

    Engine::GameObject* showView() const { return _showView.get(); }

private:
    Engine::GameObject* _createView(const Engine::GameObject* prefab);

    Engine::Ref<Engine::GameObject> _showView;
    Utility::TimerBase::TimerInfoPtr _timer;
};

} // namespace Game
