/*
 * Spawns a copy of the template and schedules its destruction at once, so no caller has to keep
 * track of it.
 */
#include "hero/effect/HurtEffect.h"

#include "engine/Runtime.h"

namespace Game {

void HurtEffect::Play() const
{
    const Engine::GameObject* tmpl = prefab.get();
    Engine::Transform* at = playTransform.get();
    if (tmpl == nullptr || at == nullptr) {
        return;
    }
    Engine::GameObject* eft = nullptr;
    // A world-space copy stays where the hit happened, while a local one is a child and moves with
    // the transform.
    if (posSpace == PosSpace::Pos_WorldSpace) {
        eft = Engine::Instantiate(tmpl, at->position(), at->rotation());
    } else {
        eft = Engine::Instantiate(tmpl, at, false);
        if (eft == nullptr) {
            return;
        }
        // Drops any offset the template itself has, so the effect sits exactly on its parent.
        eft->transform()->SetLocalPosition(Engine::Vector3(0.0f));
        eft->transform()->SetLocalRotation(Engine::Math::Identity());
    }
    if (eft != nullptr) {
        Engine::Destroy(eft, playDuration);
    }
}

} // namespace Game
