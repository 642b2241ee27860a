/*
 * Runs a container through appearing, waiting, filling and opening. OnTriggered only starts the
 * "appear" animation; its "DoAppear" event lets Update watch for a nearby hero, and a full bar
 * sets "IsOpen". "DoOpen" then runs the open operations, and "OpenEnd" completes the trigger and
 * destroys the object.
 */
#include "battle/mission/MissionLajitong.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/runtime/GameCustomEvent.h"
#include "hero/squad/PlayerController.h"

namespace Game {

QV_REGISTER_TYPE(MissionLajitong)

MissionLajitong::MissionLajitong() { _useActive = true; }

void MissionLajitong::_show(const Engine::Ref<Engine::Canvas>& canvas, bool shown)
{
    if (Engine::Canvas* c = canvas.get()) {
        c->gameObject()->SetActive(shown);
    }
}

void MissionLajitong::Awake()
{
    MissionObject::Awake();
    _show(unlockCanvas, false);
    _animator.Reset(GetComponentInChildren<Engine::Animator>(true));
    // The base Awake prepares only its own conditions and operation, so these two lists need their
    // own call.
    DoAwake(appearOperation);
    DoAwake(openOperation);
    Engine::GameObject* host = _animator ? _animator->gameObject() : gameObject();
    Utility::GameCustomEvent* events = Utility::GameCustomEvent::GetGameCustomEvent(host);
    const Engine::Ref<MissionLajitong> self(this);
    events->RegisterEvent("DoAppear", [self] {
        if (MissionLajitong* box = self.get()) {
            // Touches count only from this event on, not while the container is still appearing.
            box->_waitForTouch = true;
            if (box->appearEffects) {
                box->appearEffects->Play();
            }
            DoOperation(box->appearOperation);
        }
    });
    events->RegisterEvent("DoOpen", [self] {
        if (MissionLajitong* box = self.get()) {
            if (box->openEffects) {
                box->openEffects->Play();
            }
            DoOperation(box->openOperation);
        }
    });
    events->RegisterEvent("OpenEnd", [self] {
        if (MissionLajitong* box = self.get()) {
            Engine::Debug::Log("MissionLajitong " + box->gameObject()->name() + " opened");
            // The base operations run here, before the object is destroyed, because the override
            // below does not call the base.
            box->MissionObject::OnTriggered();
            Engine::Destroy(box->gameObject());
        }
    });
}

// Leaves the trigger incomplete until "OpenEnd"; without an animator nothing plays here.
void MissionLajitong::OnTriggered()
{
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play("appear", -1, 0.0f);
        animator->Update(0.0f);
    }
}

void MissionLajitong::Update()
{
    // A radius of 0 or less never starts the bar.
    if (_waitForTouch && touchRadius > 0.0f &&
        PlayerController::GetPlayerMinDistance(transform()->position()) <= touchRadius) {
        // Cleared so that later frames do not set the bar back to its minimum.
        _waitForTouch = false;
        _show(unlockCanvas, true);
        if (Engine::Slider* bar = unlockSlider.get()) {
            bar->SetValue(bar->minValue);
        }
    }
    const Engine::Canvas* canvas = unlockCanvas.get();
    Engine::Slider* bar = unlockSlider.get();
    // The canvas being active doubles as the sign that the bar is filling.
    if (canvas == nullptr || !canvas->gameObject()->activeSelf() || bar == nullptr) {
        return;
    }
    // Keeps filling once started, whether or not a hero stays near.
    if (bar->value >= bar->maxValue) {
        // Hiding the canvas also keeps this branch from running again next frame.
        _show(unlockCanvas, false);
        if (Engine::Animator* animator = _animator.get()) {
            animator->SetBool("IsOpen", true);
        }
        return;
    }
    // The fill time holds for a bar range of 1: with unlockTime 10, a frame of 0.02 s adds 0.002,
    // so 500 frames fill it in 10 s.
    bar->SetValue(bar->value + Engine::Time::deltaTime() / unlockTime);
}

} // namespace Game
