/*
 * Passes the descriptor's own transform setting to the shared placing step.
 */
#include "framework/effect/GameEffectSpace.h"

namespace Game {

Engine::GameObject* GameEffectSpace::CreateEffect()
{
    return _createPlaced(playTransform.get(), posSpace == EffectPosition::Pos_WorldSpace);
}

} // namespace Game
