#pragma once
// The scene's baked light maps: kept as data (a renderer's lightmapIndex points into the list),
// never drawn.
#include "engine/Object.h"

#include <vector>

namespace Engine {

struct LightmapData {
    Ref<Object> lightmapColor;
    Ref<Object> lightmapDir;
    Ref<Object> shadowMask;
};

class LightmapSettings {
public:
    static std::vector<LightmapData>& lightmaps();
};

} // namespace Engine
