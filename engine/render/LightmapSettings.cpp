/*
 * Holds one list for the whole process, created on first use and shared by reference.
 */
#include "engine/render/LightmapSettings.h"

namespace Engine {

std::vector<LightmapData>& LightmapSettings::lightmaps()
{
    static std::vector<LightmapData> maps;
    return maps;
}

} // namespace Engine
