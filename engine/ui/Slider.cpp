#include "engine/ui/Slider.h"

QV_REGISTER_TYPE(Engine::Slider)
