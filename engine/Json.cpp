#include "engine/Json.h"

namespace Engine {

Json ParseJson(std::string_view text)
{
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace Engine
