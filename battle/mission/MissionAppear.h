#pragma once
// An object that may or may not come into a run: drawn once when the scene starts, it waits
// hidden and plays its appear animation when triggered; its operations run when the animation
// says it has appeared.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"

namespace Game {

class MissionAppear : public MissionObject {
    QV_COMPONENT(MissionAppear, MissionObject, "Game.MissionAppear")
    QV_FIELDS(appearProbability)

public:
    // Out of 100000000.
    int appearProbability = 100000000;

    void Awake() override;
    void Start() override;
    void OnTriggered() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
