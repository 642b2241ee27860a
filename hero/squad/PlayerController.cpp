#include "hero/squad/PlayerController.h"

QV_REGISTER_TYPE(PlayerController)
