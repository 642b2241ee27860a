/*
 * Registers the Text and Slider component types with the engine.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(Engine::Text)
QV_REGISTER_TYPE(Engine::Slider)
