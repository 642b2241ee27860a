/*
 * Makes render textures that hold a size and a name built from it: 64 by 32 gives "RenderTexture
 * 64x32".
 */
#include "engine/render/RenderTexture.h"

namespace Engine {

std::unique_ptr<RenderTexture> RenderTexture::Create(int width, int height)
{
    auto t = std::unique_ptr<RenderTexture>(new RenderTexture());
    t->_width = width;
    t->_height = height;
    t->SetName("RenderTexture " + std::to_string(width) + "x" + std::to_string(height));
    return t;
}

} // namespace Engine
