/*
 * Parses hex colour text into four floats, writing out only after every digit pair has passed.
 */
#include "engine/render/ColorJson.h"

#include <cctype>

namespace Engine {

bool ParseHtmlColor(const std::string& text, Color& out)
{
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    if (text[0] != '#') {
        return false;
    }
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        // Checked first because std::stoi throws on non-digits and accepts signs and spaces.
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) || !std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
            return false;
        }
        // "#FF8000" gives 1, about 0.502 and 0, with alpha left at 1.
        parts[k] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
    }
    out = Color{parts[0], parts[1], parts[2], parts[3]};
    return true;
}

} // namespace Engine
