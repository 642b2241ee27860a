/*
 * Takes the first snapshot on construction, through the same Update that callers use to refresh
 * it.
 */
#include "framework/runtime/GameTransform.h"

namespace Game {

GameTransform::GameTransform(Engine::Transform* trans)
    : realTransform(trans)
{
    Update();
}

GameTransform& GameTransform::Update()
{
    // Without a transform, a new snapshot keeps the default position and rotation.
    if (const Engine::Transform* t = realTransform.get()) {
        position = t->position();
        rotation = t->rotation();
    }
    return *this;
}

bool GameTransform::Equals(const GameTransform* a, const GameTransform* b) { return (a == nullptr) == (b == nullptr); }

} // namespace Game
