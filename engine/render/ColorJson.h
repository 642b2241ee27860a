#pragma once
// Colours in templates and scenes: [r, g, b, a] (a may be left out) or "#RRGGBB" / "#RRGGBBAA".
#include "engine/Json.h"
#include "engine/Math.h"

#include <string>

namespace Engine {

bool ParseHtmlColor(const std::string& text, Color& out);

template <class J>
void to_json(J& j, const Color& c)
{
    j = J::array({c.r, c.g, c.b, c.a});
}

template <class J>
void from_json(const J& j, Color& c)
{
    if (j.is_string()) {
        ParseHtmlColor(j.template get<std::string>(), c);
        return;
    }
    if (j.is_array() && j.size() >= 3) {
        c.r = j[0].template get<float>();
        c.g = j[1].template get<float>();
        c.b = j[2].template get<float>();
        c.a = j.size() > 3 ? j[3].template get<float>() : 1.0f;
    }
}

} // namespace Engine
