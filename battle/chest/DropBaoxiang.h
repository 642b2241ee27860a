#pragma once
// A floor chest: a hero comes near, its bar fills over unscaled time, and it rolls its drop list
// and stays open on the floor.
#include "battle/drop/DropInfoArray.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/effect/GameShootEffect.h"

namespace Game {

class DropBaoxiang : public Engine::Component {
    QV_COMPONENT(DropBaoxiang, Engine::Component, "Game.DropBaoxiang")
    QV_FIELDS(appearEffects, openEffects, touchRadius, unlockTime, unlockSlider, unlockCanvas, drop, isRoomOpenWait)

public:
    GameShootEffect appearEffects;
    GameShootEffect openEffects;
    float touchRadius = 1.0f;
    float unlockTime = 10.0f;
    Engine::Ref<Engine::Slider> unlockSlider;
    Engine::Ref<Engine::Canvas> unlockCanvas;
    DropInfoArray drop;
    bool isRoomOpenWait = false;

    void Awake() override;
    void Update() override;

    bool waitForTouch() const { return _waitForTouch; }
    bool isOpened() const { return _opened; }

private:
    Engine::Ref<Engine::Animator> _animator;
    bool _waitForTouch = false;
    bool _opened = false;
};

} // namespace Game
