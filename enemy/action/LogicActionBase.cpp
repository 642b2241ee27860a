/*
 * Registers Game::LogicActionBase, the shared base of logic actions, through QV_REGISTER_TYPE.
 */
#include "enemy/action/LogicActionBase.h"

QV_REGISTER_TYPE(Game::LogicActionBase)
