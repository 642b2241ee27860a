#include "account/MgrData.h"

QV_REGISTER_TYPE(Game::MgrData)
