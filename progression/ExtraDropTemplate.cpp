#include "progression/ExtraDropTemplate.h"

#include "framework/run/GameLogicGlobal.h"

namespace Game {

bool ExtraDropTemplate::IsConstDrop() const
{
    return probability < 1 || probability >= GameLogicGlobal::probabilityMax;
}

} // namespace Game
