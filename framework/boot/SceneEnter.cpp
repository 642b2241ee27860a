/*
 * Fades a canvas group from opaque to clear, then turns off its input blocking and sets a negative
 * tick, after which Update does nothing.
 */
#include "framework/boot/SceneEnter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(SceneEnter)

void SceneEnter::Awake() { _canvasGrp.Reset(gameObject()->GetComponent<Engine::CanvasGroup>()); }

void SceneEnter::Update()
{
    if (_timeTick < 0.0f) {
        return;
    }
    _timeTick += Engine::Time::deltaTime();
    Engine::CanvasGroup* group = _canvasGrp.get();
    if (_timeTick < enterTime && !isSkip) {
        if (group != nullptr) {
            // With the default 5 seconds, a tick of 1.25 gives alpha 0.75; an enterTime of 0 never
            // reaches this division.
            group->alpha = (enterTime - _timeTick) / enterTime;
        }
        return;
    }
    if (group != nullptr) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    _timeTick = -1.0f;
}

} // namespace Game
