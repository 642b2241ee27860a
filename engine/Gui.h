#pragma once
// The immediate-mode label pass for debug overlays: labels drawn in OnGUI are recorded for the
// frame, so tests and tools can read what would be on screen.
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool operator==(const Rect&) const = default;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class GUI {
public:
    struct Label {
        Rect rect;
        std::string text;
        GUIStyle style;
        int frame = 0;
    };
    static void DrawLabel(const Rect& rect, std::string text, const GUIStyle& style = {});
    // Labels drawn in the latest frame that drew any.
    static const std::vector<Label>& labels();
};

} // namespace Engine
