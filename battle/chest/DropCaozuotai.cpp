/*
 * Opens a console in steps led by its animator's events. "DoAppear" arms the proximity check,
 * Update starts the "open" animation, "DoOpen" releases the room wait and brings up the choice,
 * and "AllOpenEnd" destroys the object. The animations must therefore carry these events, or the
 * console stops at that step.
 */
#include "battle/chest/DropCaozuotai.h"

#include "battle/chest/DropTouchObject.h"
#include "battle/mission/MissionObject.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(DropCaozuotai)

void DropCaozuotai::Awake()
{
    _randSeed = std::make_shared<GameRandom>(GameLogicGlobal::getInstance()->activeRand()->CreateSubRand());
    _animator = DropTouchObject::FirstAnimator(gameObject());
    MissionObject::DoAwake(appearOperation);
    MissionObject::DoAwake(openCondition);
    MissionObject::DoAwake(openingOperation);
    MissionObject::DoAwake(openOperation);
    const Engine::Ref<DropCaozuotai> self(this);
    Engine::Animator* animator = _animator.get();
    DropTouchObject::OnAnimEvent(animator, gameObject(), "DoAppear", [self] {
        if (DropCaozuotai* obj = self.get()) {
            obj->_waitForTouch = true;
            obj->appearEffects.Play();
            MissionObject::DoOperation(obj->appearOperation);
        }
    });
    DropTouchObject::OnAnimEvent(animator, gameObject(), "DoOpen", [self] {
        if (DropCaozuotai* obj = self.get()) {
            if (obj->isRoomOpenWait) {
                DropTouchObject::SetRoomWait(obj->gameObject(), false);
            }
            DropTouchObject::OpenChoice(obj->_randSeed, nullptr, obj->openOperation);
        }
    });
    // This event has to come after "DoOpen" in the animation: once the object is destroyed, the
    // Ref there yields null and neither the room wait nor the choice is handled.
    DropTouchObject::OnAnimEvent(animator, gameObject(), "AllOpenEnd", [self] {
        if (DropCaozuotai* obj = self.get()) {
            Engine::Destroy(obj->gameObject());
        }
    });
    DropTouchObject::PlayFromStart(animator, "appear");
    if (isRoomOpenWait) {
        DropTouchObject::SetRoomWait(gameObject(), true);
    }
}

void DropCaozuotai::Update()
{
    if (!_waitForTouch || touchRadius <= 0.0f) {
        return;
    }
    // The conditions are tested only while a hero is in range, and again each frame until they
    // hold.
    if (PlayerController::GetPlayerMinDistance(transform()->position()) <= touchRadius
        && MissionObject::IsConditionMatch(openCondition)) {
        // Cleared first so that later frames cannot restart the animation or repeat
        // openingOperation.
        _waitForTouch = false;
        DropTouchObject::PlayFromStart(_animator.get(), "open");
        MissionObject::DoOperation(openingOperation);
    }
}

} // namespace Game
