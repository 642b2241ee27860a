#pragma once
// A raw image: shows a picture a camera draws (recorded only, nothing is drawn).
#include "engine/Gui.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
    QV_COMPONENT(RawImage, Graphic, "Engine.RawImage")

public:
    Ref<RenderTexture> texture;
    QV_FIELDS(texture)
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
