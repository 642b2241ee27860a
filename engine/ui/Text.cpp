/*
 * Measures a label from its string alone, without reading a font. preferredWidth and
 * preferredHeight both go through LineWidths, which takes the string from visibleText, decodes it
 * character by character and adds up fixed advances. Nothing is cached, so a change to a field
 * shows in the next call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(Text)

namespace {
// A '<' opens a tag only when a letter, '/' or '#' follows and a '>' comes before the next '<'. So
// "<b>" is a tag, while "a < b" and "<3" stay as text.
bool IsTagStart(const std::string& s, size_t i)
{
    if (s[i] != '<' || i + 1 >= s.size()) {
        return false;
    }
    const char c = s[i + 1];
    if (!(c == '/' || c == '#' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
        return false;
    }
    const size_t close = s.find('>', i);
    const size_t nextOpen = s.find('<', i + 1);
    return close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen);
}

// Decodes one UTF-8 sequence; a broken byte counts as one character.
char32_t Decode(const std::string& s, size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = b;
    if (b >= 0xF0) {
        extra = 3;
        cp = b & 0x07;
    } else if (b >= 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if (b >= 0xC0) {
        extra = 1;
        cp = b & 0x1F;
    }
    // A sequence cut off by the end of the string yields its lead byte alone, which keeps the loop
    // below from reading past the end.
    if (extra > 0 && i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return b;
    }
    // Each following byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    for (int k = 0; k < extra; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + 1 + static_cast<size_t>(k)]) & 0x3F);
    }
    i += 1 + static_cast<size_t>(extra);
    return cp;
}
} // namespace

float Text::CharacterAdvance(char32_t c, int size)
{
    return (c < 0x1100 ? 0.5f : 1.0f) * static_cast<float>(size);
}

std::string Text::visibleText() const
{
    if (!richText) {
        return text;
    }
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (IsTagStart(text, i)) {
            // IsTagStart has already found a '>', so this search cannot fail.
            i = text.find('>', i) + 1;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Breaks lines greedily. With a font size of 10 and maxWidth 30, "aa bbbb" reaches 30 at the third
// b; the fourth does not fit, so a line of 10 is stored and the word goes on at 15, ending at 20.
std::vector<float> Text::LineWidths(float maxWidth) const
{
    const std::string shown = visibleText();
    std::vector<float> lines;
    if (shown.empty()) {
        return lines;
    }
    float width = 0.0f;
    float widthAtSpace = -1.0f; // width of the line up to its last space
    for (size_t i = 0; i < shown.size();) {
        const char32_t c = Decode(shown, i);
        if (c == U'\n') {
            lines.push_back(width);
            width = 0.0f;
            widthAtSpace = -1.0f;
            continue;
        }
        const float advance = CharacterAdvance(c, fontSize);
        // Requiring a width above zero lets a character wider than the limit still take a line of
        // its own.
        if (maxWidth > 0.0f && width > 0.0f && width + advance > maxWidth) {
            if (c == U' ') {
                lines.push_back(width);
                width = 0.0f;
                widthAtSpace = -1.0f;
                continue;
            }
            if (widthAtSpace >= 0.0f) {
                // The word moves down whole; the space it followed is dropped.
                lines.push_back(widthAtSpace);
                width -= widthAtSpace + CharacterAdvance(U' ', fontSize);
            } else {
                lines.push_back(width);
                width = 0.0f;
            }
            widthAtSpace = -1.0f;
        }
        if (c == U' ') {
            // Taken before the space's own advance is added, so a line broken here does not count
            // the space.
            widthAtSpace = width;
        }
        width += advance;
    }
    // The last line is stored even at width zero, so "a\n" counts as two lines.
    lines.push_back(width);
    return lines;
}

float Text::preferredWidth() const
{
    const auto lines = LineWidths(0.0f);
    return lines.empty() ? 0.0f : *std::max_element(lines.begin(), lines.end());
}

float Text::preferredHeight() const
{
    float maxWidth = 0.0f;
    // Without a RectTransform the limit stays 0, and only newlines break the text.
    if (wrap) {
        if (const RectTransform* rt = rectTransform()) {
            maxWidth = rt->rect().width;
        }
    }
    const auto lines = LineWidths(maxWidth);
    return static_cast<float>(lines.size()) * static_cast<float>(fontSize) * lineSpacing;
}

} // namespace Engine
