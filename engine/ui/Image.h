#pragma once
// An image: a sprite by path, tinted by its colour, optionally filled part way.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic {
    QV_COMPONENT(Image, Graphic, "Engine.Image")

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    QV_FIELDS(sprite, type, fillAmount, preserveAspect)

    bool hasSprite() const { return sprite.get() != nullptr; }
    // Sets the fill, kept in [0, 1].
    void SetFillAmount(float amount);
    // Sizes the element to the sprite's pixels.
    void SetNativeSize();
};

} // namespace Engine
