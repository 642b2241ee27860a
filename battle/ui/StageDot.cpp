/*
 * Switches the boss mark and the current-stage light on or off independently, skipping an image
 * that is not set.
 */
#include "battle/ui/StageDot.h"

#include "engine/GameObject.h"

namespace Game {

QV_REGISTER_TYPE(StageDot)

void StageDot::Show(bool hasBoss, bool isCurrent)
{
    if (Engine::Image* boss = imgBoss.get()) {
        boss->gameObject()->SetActive(hasBoss);
    }
    if (Engine::Image* lit = currentStage.get()) {
        lit->gameObject()->SetActive(isCurrent);
    }
}

} // namespace Game
