/*
 * Plays the configured shakes, and vibrates only when handheld is set.
 */
#include "enemy/effect/EnemyDeadShake.h"

#include "engine/Application.h"

QV_REGISTER_TYPE(EnemyDeadShake)

void EnemyDeadShake::PlayEffect(Engine::GameObject* enemy)
{
    (void)enemy;
    CameraShake::PlayOnMainCamera(shakes);
    if (handheld) {
        Engine::Application::Vibrate();
    }
}
