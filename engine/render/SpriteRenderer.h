#pragma once
// A sprite drawn in the world.
#include "engine/render/ColorJson.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
    QV_COMPONENT(SpriteRenderer, Renderer, "Engine.SpriteRenderer")

public:
    Ref<Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    QV_FIELDS(sprite, color)
};

} // namespace Engine
