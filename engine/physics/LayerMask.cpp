/*
 * Keeps one process-wide table of layer names and answers lookups by scanning it from index 0.
 * Masks are built from those lookups, so renaming a layer changes what later calls find but not
 * masks already made.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names()
{
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[LayerMask::kIgnoreLayer] = "Ignore";
        n[8] = "Ground";
        n[9] = "Obstacle";
        n[10] = "Player";
        n[11] = "Enemy";
        n[12] = "Bullet";
        n[13] = "Invincible";
        return n;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 instead of the first unnamed index.
        // Of duplicate names the lowest index wins.
        if (!names[i].empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return (layer >= 0 && layer < kLayerCount) ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Ground" and "Player" give 256 | 1024 = 1280.
            mask |= Bit(layer);
        }
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer >= 0 && layer < kLayerCount) {
        Names()[layer] = std::move(name);
    }
}

} // namespace Engine
