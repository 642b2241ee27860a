/*
 * Passes the transform last given by the caller to the shared placing step.
 */
#include "framework/effect/GameEffectOutSpace.h"

namespace Game {

Engine::GameObject* GameEffectOutSpace::CreateEffect()
{
    return _createPlaced(_playTransform.get(), posSpace == EffectPosition::Pos_WorldSpace);
}

} // namespace Game
