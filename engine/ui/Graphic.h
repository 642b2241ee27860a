#pragma once
// Base of the visible widgets (images, texts): a colour, a material and whether it catches pointers.
#include "engine/Resources.h"
#include "engine/Component.h"
#include "engine/render/ColorJson.h"
#include "engine/render/Material.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
    QV_COMPONENT(Graphic, Component, "Engine.Graphic")

public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Absent means the default material.
    Ref<Material> material;
    bool raycastTarget = true;
    QV_FIELDS(color, material, raycastTarget)

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

protected:
    Graphic() = default;
};

} // namespace Engine
