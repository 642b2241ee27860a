#pragma once
// A text label. Rich tags ("<color=#ff0000>", "<b>") pass through in the string and take no room.
// Its preferred size is a fixed metric of the string, the same on every machine: a character
// below U+1100 advances half the font size, any other (CJK, symbols) the whole font size; a line
// is font size x line spacing high; with wrapping on, lines break at the element's width (at the
// last space when there is one).
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace Engine {

class Text : public Graphic {
    QV_COMPONENT(Text, Graphic, "Engine.Text")

public:
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Lines break at the element's width (the preferred height counts the broken lines).
    bool wrap = true;
    std::string font = "Default";
    QV_FIELDS(text, fontSize, lineSpacing, richText, wrap, font)

    float preferredWidth() const;
    float preferredHeight() const;
    // The string without its rich tags.
    std::string visibleText() const;

    static float CharacterAdvance(char32_t c, int fontSize);

protected:
    // Widths of the lines as laid out within maxWidth (no limit when maxWidth <= 0).
    std::vector<float> LineWidths(float maxWidth) const;
};

} // namespace Engine
