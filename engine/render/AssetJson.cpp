/*
 * Reads the whole file into a string before parsing; one that cannot be opened skips the parser.
 */
#include "engine/render/AssetJson.h"

#include <fstream>
#include <sstream>

namespace Engine {

Json ReadAssetJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        return Json(Json::value_t::discarded);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str());
}

} // namespace Engine
