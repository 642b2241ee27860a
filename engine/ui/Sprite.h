#pragma once
// A sprite: a named picture with a size in pixels, loaded by path from a ".sprite" JSON file
// ({ "width": 64, "height": 64, "pivot": [0.5, 0.5], "pixelsPerUnit": 100 }) or read from the
// header of a ".png" file. A missing path gives absent.
#include "engine/Math.h"
#include "engine/Object.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

class Sprite final : public Object {
    QV_TYPE_NAME("Engine.Sprite")

public:
    float width() const { return _width; }
    float height() const { return _height; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The pixel size of the texture the sprite is cut from (the sprite's own unless the file says).
    int textureWidth() const { return _textureWidth; }
    int textureHeight() const { return _textureHeight; }

    // A sprite made in code (tests, generated pictures); not an asset.
    static std::unique_ptr<Sprite> Create(std::string name, float width, float height);

private:
    friend struct SpriteLoader;
    explicit Sprite(bool asset);
    float _width = 0.0f;
    float _height = 0.0f;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    int _textureWidth = 0;
    int _textureHeight = 0;
};

} // namespace Engine
