/*
 * Writes the damage to the label, then starts the shake and the vibration if they are configured.
 */
#include "hero/effect/CriticalShower.h"

#include "engine/Application.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(CriticalShower)

void CriticalShower::Show(int damage)
{
    Utility::GameUI::SetText(desc.get(), "{0}", damage);
    // Passing on an empty list could cut short a shake already running.
    if (!shakes.empty()) {
        CameraShake::PlayOnMainCamera(shakes);
    }
    if (handheld) {
        Engine::Application::Vibrate();
    }
}

} // namespace Game
