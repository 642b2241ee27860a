/*
 * Splits triggering in two around an animation. Start draws whether the object stays; OnTriggered
 * then shows the animator and plays "appear", and the "DoAppear" event completes the trigger
 * through the base class. Without an animator the trigger completes at once.
 */
#include "battle/mission/MissionAppear.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/runtime/GameCustomEvent.h"

namespace Game {

QV_REGISTER_TYPE(MissionAppear)

void MissionAppear::Awake()
{
    MissionObject::Awake();
    _animator.Reset(GetComponentInChildren<Engine::Animator>(true));
    Engine::GameObject* host = _animator ? _animator->gameObject() : gameObject();
    const Engine::Ref<MissionAppear> self(this);
    Utility::GameCustomEvent::GetGameCustomEvent(host)->RegisterEvent("DoAppear", [self] {
        MissionAppear* appear = self.get();
        // A reset during the animation clears triggered, and the operations are then skipped.
        if (appear != nullptr && appear->triggered) {
            Engine::Debug::Log("MissionAppear " + appear->gameObject()->name() + " has appeared");
            // Calls the base version by name; the override would start the animation again.
            appear->MissionObject::OnTriggered();
        }
    });
}

void MissionAppear::Start()
{
    MissionObject::Start();
    // Drawn in creation order when the scene starts.
    const int r = GameLogicGlobal::getInstance()->rand->Range(1, 100000000);
    // 25000000 keeps the object in a quarter of runs; 0 never does, since the draw starts at 1.
    if (appearProbability >= r) {
        if (Engine::Animator* animator = _animator.get()) {
            animator->gameObject()->SetActive(false);
        }
        return;
    }
    // Takes the condition check off the run's timer before the object goes.
    DoDisable();
    Engine::Destroy(gameObject());
}

void MissionAppear::OnTriggered()
{
    Engine::Animator* animator = _animator.get();
    if (animator == nullptr) {
        MissionObject::OnTriggered();
        return;
    }
    animator->gameObject()->SetActive(true);
    animator->Play("appear", -1, 0.0f);
    animator->Update(0.0f);
}

} // namespace Game
