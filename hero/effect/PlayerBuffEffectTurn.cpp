#include "hero/effect/PlayerBuffEffectTurn.h"

namespace Game {

QV_REGISTER_TYPE(PlayerBuffEffectTurn)

void PlayerBuffEffectTurn::AddBuffEffect(Engine::GameObject* eft, float playTime)
{
    _eftList.push_back(TurnInfo{eft, playTime});
}

} // namespace Game
