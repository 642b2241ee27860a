/*
 * Adds an unlock bar and open conditions to a pickup. Update restores the touch radius once
 * touchCondition holds, then lets the base look for a touch, which arrives in OnTouch and shows
 * the canvas. While the canvas is enabled the bar fills, and a full bar starts the "open"
 * animation, whose events do the rest.
 */
#include "battle/chest/DropTouchBaoxiang.h"

#include "battle/chest/DropTouchObject.h"
#include "battle/mission/MissionObject.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/run/GameLogicGlobal.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(DropTouchBaoxiang)

void DropTouchBaoxiang::Awake()
{
    DropTouchObject::SetCanvasShown(unlockCanvas.get(), false);
    _randSeed = std::make_shared<GameRandom>(GameLogicGlobal::getInstance()->activeRand()->CreateSubRand());
    _animator = DropTouchObject::FirstAnimator(gameObject());
    MissionObject::DoAwake(touchCondition);
    MissionObject::DoAwake(openCondition);
    MissionObject::DoAwake(openingOperation);
    MissionObject::DoAwake(openOperation);
    // The pickup base may not touch it before its touch conditions hold.
    _touchRadiusCache = touchRadius;
    touchRadius = 0.0f;
    const Engine::Ref<DropTouchBaoxiang> self(this);
    DropTouchObject::OnAnimEvent(_animator.get(), gameObject(), "DoOpen", [self] {
        if (DropTouchBaoxiang* obj = self.get()) {
            if (obj->isRoomOpenWait) {
                DropTouchObject::SetRoomWait(obj->gameObject(), false);
            }
            // openCallBack is read when the event fires, so it can be assigned after Awake.
            DropTouchObject::OpenChoice(obj->_randSeed, obj->openCallBack, obj->openOperation);
        }
    });
    DropTouchObject::OnAnimEvent(_animator.get(), gameObject(), "OpenEnd", [self] {
        DropTouchBaoxiang* obj = self.get();
        if (obj != nullptr && obj->isDestoryAfterOpen) {
            Engine::Destroy(obj->gameObject());
        }
    });
    if (isRoomOpenWait) {
        DropTouchObject::SetRoomWait(gameObject(), true);
    }
}

void DropTouchBaoxiang::Update()
{
    // The cache doubles as a flag. A radius of 1.5 is held here while touchRadius is 0; once
    // restored, the cache is 0 and touchCondition is not tested again.
    if (_touchRadiusCache > 0.0f && _waitForTouch && MissionObject::IsConditionMatch(touchCondition)) {
        touchRadius = _touchRadiusCache;
        _touchRadiusCache = 0.0f;
    }
    UpdateTouch();
    const Engine::Canvas* canvas = unlockCanvas.get();
    Engine::Slider* bar = unlockSlider.get();
    if (_opening || canvas == nullptr || !canvas->enabled() || bar == nullptr) {
        return;
    }
    if (bar->value < bar->maxValue) {
        bar->SetValueWithoutNotify(std::min(bar->maxValue, bar->value + Engine::Time::deltaTime() / unlockTime));
        return;
    }
    // A full bar stays on screen and retries each frame until openCondition holds.
    if (!MissionObject::IsConditionMatch(openCondition)) {
        return;
    }
    _opening = true;
    DropTouchObject::SetCanvasShown(unlockCanvas.get(), false);
    DropTouchObject::PlayFromStart(_animator.get(), "open");
    MissionObject::DoOperation(openingOperation);
}

void DropTouchBaoxiang::OnTouch()
{
    // Only the first touch counts; a later one would set the filling bar back to zero.
    if (!_waitForTouch) {
        return;
    }
    _waitForTouch = false;
    DropTouchObject::SetCanvasShown(unlockCanvas.get(), true);
    if (Engine::Slider* bar = unlockSlider.get()) {
        bar->SetValueWithoutNotify(0.0f);
    }
}

} // namespace Game
