/*
 * Copies a dot rule's answer into an animator bool, once in Awake and then at UIDot's interval.
 */
#include "guide/dot/UIDotAnima.h"

#include "engine/Time.h"
#include "guide/dot/UIDot.h"

namespace Game {

QV_REGISTER_TYPE(UIDotAnima)

void UIDotAnima::Awake() { _doUpdate(); }

void UIDotAnima::Update()
{
    _updateTick -= Engine::Time::deltaTime();
    if (_updateTick <= 0.0f) {
        _updateTick = UIDot::UpdateInterval;
        _doUpdate();
    }
}

void UIDotAnima::_doUpdate()
{
    Engine::Animator* anima = dotAnima.get();
    if (anima == nullptr) {
        return;
    }
    const bool shown = MgrRedDot::IsDot(dotType);
    // The parameter is read back first, so the animator is written only when the answer differs.
    if (shown != anima->GetBool(dotAnimaParam)) {
        anima->SetBool(dotAnimaParam, shown);
    }
}

} // namespace Game
