#pragma once
// A chest that may not be there: rolls at the start of the scene and, when it stays, waits hidden
// until its conditions hold, then plays its appearance.
#include "battle/mission/MissionObject.h"
#include "engine/anim/Animator.h"
#include "framework/effect/GameShootEffect.h"

namespace Mission {

class MissionBaoxiangAppear : public Game::MissionObject {
    QV_COMPONENT(MissionBaoxiangAppear, Game::MissionObject, "Mission.MissionBaoxiangAppear")
    QV_FIELDS(appearProbability, effects)

public:
    static constexpr int ProbabilityScale = 100000000;

    // Out of ProbabilityScale.
    int appearProbability = ProbabilityScale;
    Game::GameShootEffect effects;
    bool isAppeared = false;

    void Start() override;
    void OnTriggered() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Mission
