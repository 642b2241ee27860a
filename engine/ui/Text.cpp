#include "engine/ui/Text.h"

QV_REGISTER_TYPE(Engine::Text)
