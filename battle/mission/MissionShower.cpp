/*
 * Turns an event number into animator bools: each entry whose showEvent equals it is applied in
 * list order, so of two entries for one parameter the later wins.
 */
#include "battle/mission/MissionShower.h"

#include "engine/anim/Animator.h"

namespace Game {

QV_REGISTER_TYPE(MissionShower)

void MissionShower::InvokeEvent(int evt)
{
    if (animaConfig.empty()) {
        return;
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>(true);
    if (animator == nullptr) {
        return;
    }
    for (const ShowAnimaConfig& config : animaConfig) {
        if (config.showEvent == evt) {
            animator->SetBool(config.animaParamName, config.valueBool);
        }
    }
}

} // namespace Game
