/*
 * Registers MeshRenderer as an engine type; its behaviour comes from Renderer.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

QV_REGISTER_TYPE(MeshRenderer)

} // namespace Engine
