#pragma once
// A container that opens after the squad touches it: hidden until triggered, it appears, waits
// for a hero within reach, fills a bar on scaled time and then plays its opening.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"

#include <optional>
#include <vector>

namespace Game {

class MissionLajitong : public MissionObject {
    QV_COMPONENT(MissionLajitong, MissionObject, "Game.MissionLajitong")
    QV_FIELDS(appearEffects, openEffects, touchRadius, unlockTime, unlockSlider, unlockCanvas, appearOperation,
        openOperation)

public:
    std::optional<GameShootEffect> appearEffects;
    std::optional<GameShootEffect> openEffects;
    float touchRadius = 1.0f;
    // Seconds the bar takes to fill.
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    Engine::Ref<Engine::Canvas> unlockCanvas;
    std::optional<std::vector<TriggerOperation>> appearOperation;
    std::optional<std::vector<TriggerOperation>> openOperation;

    MissionLajitong();

    void Awake() override;
    void OnTriggered() override;
    void Update() override;

    bool isWaitingForTouch() const { return _waitForTouch; }

private:
    static void _show(const Engine::Ref<Engine::Canvas>& canvas, bool shown);

    Engine::Ref<Engine::Animator> _animator;
    bool _waitForTouch = false;
};

} // namespace Game
