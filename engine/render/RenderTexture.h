#pragma once
// A picture a camera draws into, shown by a raw image. Headless: only its size is kept.
#include "engine/Object.h"

#include <memory>

namespace Engine {

class RenderTexture final : public Object {
    QV_TYPE_NAME("Engine.RenderTexture")

public:
    static std::unique_ptr<RenderTexture> Create(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

private:
    RenderTexture() = default;
    int _width = 0;
    int _height = 0;
};

} // namespace Engine
