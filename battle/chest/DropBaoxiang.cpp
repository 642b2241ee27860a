/*
 * Runs a chest through appearing, waiting, filling and opened, mostly from Update. The "DoEnd"
 * animation event sets _waitForTouch, a hero within touchRadius then shows the canvas, and the
 * enabled canvas itself marks the filling stage. When the bar is full the chest rolls its drops
 * once and _opened stops further work.
 */
#include "battle/chest/DropBaoxiang.h"

#include "battle/chest/DropTouchObject.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

#include <algorithm>
#include "engine/Log.h"

namespace Game {

QV_REGISTER_TYPE(DropBaoxiang)

void DropBaoxiang::Awake()
{
    DropTouchObject::SetCanvasShown(unlockCanvas.get(), false);
    // The chest draws from a generator of its own, split off the active one when it awakes.
    drop.subRand = std::make_shared<GameRandom>(GameLogicGlobal::getInstance()->activeRand()->CreateSubRand());
    _animator = DropTouchObject::FirstAnimator(gameObject());
    const Engine::Ref<DropBaoxiang> self(this);
    DropTouchObject::OnAnimEvent(_animator.get(), gameObject(), "DoEnd", [self] {
        if (DropBaoxiang* obj = self.get()) {
            obj->_waitForTouch = true;
            obj->appearEffects.Play();
        }
    });
    DropTouchObject::PlayFromStart(_animator.get(), "appear");
    if (isRoomOpenWait) {
        DropTouchObject::SetRoomWait(gameObject(), true);
    }
}

void DropBaoxiang::Update()
{
    Engine::Slider* bar = unlockSlider.get();
    // A radius of 0 or less means the chest never reacts to a hero.
    if (_waitForTouch && touchRadius > 0.0f
        && PlayerController::GetPlayerMinDistance(transform()->position()) <= touchRadius) {
        _waitForTouch = false;
        DropTouchObject::SetCanvasShown(unlockCanvas.get(), true);
        if (bar != nullptr) {
            bar->SetValueWithoutNotify(0.0f);
        }
    }
    const Engine::Canvas* canvas = unlockCanvas.get();
    if (_opened || canvas == nullptr || !canvas->enabled() || bar == nullptr) {
        return;
    }
    if (bar->value < bar->maxValue) {
        // With a maxValue of 1 and an unlockTime of 10, a frame of 0.02 seconds adds 0.002, so
        // filling takes ten seconds. The chest opens on the update after the bar is full.
        bar->SetValueWithoutNotify(std::min(bar->maxValue, bar->value + Engine::Time::unscaledDeltaTime() / unlockTime));
        return;
    }
    _opened = true;
    Engine::Debug::Log("Chest " + gameObject()->name() + " opened");
    DropTouchObject::SetCanvasShown(unlockCanvas.get(), false);
    if (isRoomOpenWait) {
        DropTouchObject::SetRoomWait(gameObject(), false);
    }
    drop.DoDrop();
    DropTouchObject::PlayFromStart(_animator.get(), "open");
}

} // namespace Game
