#pragma once
// Reads a small JSON asset file (sprites, materials, clips, controllers); broken or missing
// files give a discarded value.
#include "engine/Json.h"

#include <filesystem>

namespace Engine {

Json ReadAssetJson(const std::filesystem::path& file);

} // namespace Engine
