#pragma once
// The 32 physics layers: names for content and code, and bit masks over them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    // Queries that name no mask skip this layer and nothing else.
    static constexpr int kIgnoreLayer = 2;
    static constexpr int kDefaultQueryLayers = ~(1 << kIgnoreLayer);
    // The mask of one layer (0 for an out-of-range index).
    static constexpr int Bit(int layer)
    {
        return (layer >= 0 && layer < kLayerCount) ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Renames a layer (project settings); an out-of-range index is ignored.
    static void SetLayerName(int layer, std::string name);
    // True when `layer` is in `mask`.
    static bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }
};

} // namespace Engine
