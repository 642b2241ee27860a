/*
 * Arms the inherited delayed callback with the destruction of its own object.
 */
#include "framework/runtime/GameUnscaledDestroy.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Utility {

QV_REGISTER_TYPE(GameUnscaledDestroy)

void GameUnscaledDestroy::DelayDestroy(Engine::GameObject* obj, float time)
{
    const Engine::Ref<Engine::GameObject> target(obj);
    // True means the object is already going, so nothing is destroyed twice. A null object arms
    // nothing.
    DelayCallback(obj, time, [target](bool destroyed) {
        if (!destroyed && target) {
            Engine::Destroy(target.get());
        }
    });
}

} // namespace Utility
