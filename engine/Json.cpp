#include "engine/Json.h"

#include "engine/Log.h"

namespace Engine {

namespace {
// Arrays and objects nested deeper than this are refused: the values built from them, and the
// code walking them, recurse.
constexpr int kMaxJsonDepth = 512;

// How deep the text nests, strings skipped; stops counting past the limit.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
} // namespace

Json ParseJson(std::string_view text)
{
    if (NestsTooDeep(text)) {
        Debug::LogError("JSON text nested deeper than " + std::to_string(kMaxJsonDepth) + " levels refused");
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace Engine
