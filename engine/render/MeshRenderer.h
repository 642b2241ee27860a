#pragma once
// A renderer of a model (nothing is drawn headless).
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
    QV_COMPONENT(MeshRenderer, Renderer, "Engine.MeshRenderer")
};

} // namespace Engine
