#include "hero/PlayerController.h"

QV_REGISTER_TYPE(PlayerController)
