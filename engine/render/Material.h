#pragma once
// A material: a shader name and a colour. Shared materials are assets loaded by path
// (".mat" JSON: { "shader": "UI/Grey", "color": [r, g, b, a] }); a renderer's own instance is a
// copy that belongs to the renderer.
#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>
#include <string>

namespace Engine {

class Material final : public Object {
    QV_TYPE_NAME("Engine.Material")

public:
    Material() = default;
    // A live copy (not an asset) named "<name> (Instance)".
    static std::unique_ptr<Material> Instance(const Material& source);

    const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    Color color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }

private:
    friend struct MaterialLoader;
    explicit Material(bool asset)
    {
        if (asset) {
            MarkAsset();
        }
    }
    std::string _shader = "Default";
    Color _color;
};

} // namespace Engine
