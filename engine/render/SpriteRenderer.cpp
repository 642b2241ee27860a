/*
 * Registers SpriteRenderer as an engine type; it adds a sprite and a colour to Renderer.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

QV_REGISTER_TYPE(SpriteRenderer)

} // namespace Engine
