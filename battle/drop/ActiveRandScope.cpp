/*
 * Saves the active generator in the initializer list, before the body replaces it, and moves it
 * back in the destructor.
 */
#include "battle/drop/ActiveRandScope.h"

#include "framework/run/GameLogicGlobal.h"

namespace Game {

ActiveRandScope::ActiveRandScope(std::shared_ptr<GameRandom> override) : _kept(GameLogicGlobal::getInstance()->activeRand())
{
    GameLogicGlobal::getInstance()->SetActiveRand(std::move(override));
}

ActiveRandScope::~ActiveRandScope() { GameLogicGlobal::getInstance()->SetActiveRand(std::move(_kept)); }

} // namespace Game
