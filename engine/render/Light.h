#pragma once
// A light. Nothing is lit headless: a light keeps its baking state (set by baked-light data
// that travels with a template), never used for drawing.
#include "engine/Component.h"

namespace Engine {

struct LightBakingOutput {
    int probeOcclusionLightIndex = 0;
    int occlusionMaskChannel = 0;
    // 1 baked, 2 mixed, 4 realtime.
    int lightmapBakeType = 4;
    int mixedLightingMode = 0;
    bool isBaked = false;
};

class Light : public Component {
    QV_COMPONENT(Light, Component, "Engine.Light")

public:
    float intensity = 1.0f;
    QV_FIELDS(intensity)

    LightBakingOutput bakingOutput;
};

} // namespace Engine
