/*
 * Expands composite formats in one left-to-right pass. The public methods all lead to Run, which
 * copies plain text, parses each placeholder and has Apply turn its argument into text before
 * padding it. Apply calls Run again for nested parameters, handing on the translate pointer; a
 * null pointer means nothing is translated. Malformed formats are logged and their text is kept in
 * the output, so a bad table entry shows up on screen instead of stopping the caller.
 */
#include "framework/config/TextFormat.h"

#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Utility {

namespace {

template <class F>
std::string FloatText(F value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Catches negative zero as well, which to_chars would write as "-0".
    if (value == 0) {
        return "0";
    }
    char buf[64];
    // The decimal exponent decides between the plain and the exponent form, as the system does.
    auto sci = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    const std::string scientific(buf, sci.ptr);
    const size_t e = scientific.find('e');
    // The exponent text carries its sign, as in "1e+15", and atoi reads both signs.
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // 1e14 prints as "100000000000000" and 1e15 as "1E+15"; 0.00001 stays plain and 0.000001
    // becomes "1E-06". Within these bounds the plain form also fits the 64-byte buffer.
    if (exponent >= -5 && exponent < 15) {
        auto fixed = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
        return std::string(buf, fixed.ptr);
    }
    std::string mantissa = scientific.substr(0, e);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) {
        exp.insert(0, 1, '0');
    }
    return mantissa + (exponent < 0 ? "E-" : "E+") + exp;
}

// Alignment and digit widths come from the language table: longer ones are faults, printed at this.
constexpr int kMaxWidth = 256;

// The width counts digits only, without the sign: -5 with 3 digits gives "-005".
std::string IntegerWithDigits(int64_t value, int digits)
{
    const bool negative = value < 0;
    // The magnitude as unsigned, so the lowest value keeps its digits.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<size_t>(digits - static_cast<int>(text.size())), '0');
    }
    return negative ? "-" + text : text;
}

// widthClamped: set when the item's digit width was cut to kMaxWidth.
std::string Apply(
    const TextArg& arg, std::string_view itemFormat, const TextFormat::Translate* translate, bool& widthClamped);

std::string Run(std::string_view format, std::span<const TextArg> args, const TextFormat::Translate* translate)
{
    std::string out;
    // A short format (a number on a health bar, every hit) stays in the string's own buffer.
    if (format.size() > 15) {
        out.reserve(format.size() + 16);
    }
    size_t i = 0;
    const size_t n = format.size();
    // Logs the whole format and returns; what goes into the output is decided at each call site.
    auto fault = [&](const char* why) {
        Engine::Debug::LogError(std::string("Format '") + std::string(format) + "' " + why);
    };
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fault("has an unmatched '}'");
            // The rest is copied as it stands and parsing ends, so placeholders after a stray
            // brace are not filled: "a}b{0}" comes out unchanged.
            out.append(format.substr(i));
            break;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so an item cannot contain an escaped one. In
        // "{0}}}" the item is "0" and the remaining "}}" prints one brace.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            fault("has an unmatched '{'");
            out.append(format.substr(i));
            break;
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        // The colon is split off before the comma is sought, so a comma inside the item format is
        // not taken for an alignment. "{0,-8:D3}" with 42 has the head "0,-8" and the format "D3",
        // and gives "042" followed by five spaces.
        std::string_view head = item.substr(0, colon);
        const std::string_view itemFormat = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        int alignment = 0;
        if (const size_t comma = head.find(','); comma != std::string_view::npos) {
            std::string_view a = head.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') {
                a.remove_prefix(1);
            }
            while (!a.empty() && a.back() == ' ') {
                a.remove_suffix(1);
            }
            const auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // The number must fill the whole trimmed text; a minus is accepted, a plus is not.
            if (a.empty() || r.ec != std::errc() || r.ptr != a.data() + a.size()) {
                fault("has a bad alignment");
                // Unlike an unmatched brace, a bad item is copied with its braces and parsing goes
                // on behind it.
                out.append(format.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
            head = head.substr(0, comma);
        }
        // Spaces after the index are allowed, as in "{0 ,5}"; a space before it makes the
        // placeholder bad, since from_chars skips none.
        while (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        // Unsigned, so a negative index fails to parse and needs no range check of its own.
        size_t index = 0;
        const auto r = std::from_chars(head.data(), head.data() + head.size(), index);
        if (head.empty() || r.ec != std::errc() || r.ptr != head.data() + head.size()) {
            fault("has a bad placeholder");
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string value;
        bool widthClamped = false;
        if (index < args.size()) {
            value = Apply(args[index], itemFormat, translate, widthClamped);
        } else {
            // The value stays empty but is still padded, so an aligned column keeps its width.
            fault("names a missing argument");
        }
        // In 64 bits: the lowest int has no positive counterpart.
        int64_t magnitude = alignment < 0 ? -static_cast<int64_t>(alignment) : static_cast<int64_t>(alignment);
        if (magnitude > kMaxWidth) {
            magnitude = kMaxWidth;
            widthClamped = true;
        }
        // One message covers both the alignment and the digit width, so an item with both too wide
        // is logged once.
        if (widthClamped) {
            fault("has a width over 256");
        }
        const size_t width = static_cast<size_t>(magnitude);
        // Width is measured in bytes and is a minimum: a longer value is never cut. Positive
        // alignment pads on the left, negative on the right.
        if (value.size() < width) {
            if (alignment > 0) {
                value.insert(0, width - value.size(), ' ');
            } else {
                value.append(width - value.size(), ' ');
            }
        }
        out += value;
        i = close + 1;
    }
    return out;
}

// Gives the argument's text before alignment. Item formats matter only for numbers: D for
// integers, F for floats and doubles, in either case. Other combinations are ignored and the
// value's default text is used.
std::string Apply(
    const TextArg& arg, std::string_view itemFormat, const TextFormat::Translate* translate, bool& widthClamped)
{
    switch (arg.kind()) {
    case TextArg::Kind::Null:
        return {};
    case TextArg::Kind::Text:
        return translate ? (*translate)(arg.text()) : arg.text();
    case TextArg::Kind::Param: {
        const TextParam& p = *arg.param();
        if (translate) {
            // The translated format is a temporary that lives until this call returns, so Run may
            // view it. The nested format is parsed by itself, and its result is not scanned again
            // for placeholders.
            return Run((*translate)(p.format), p.args, translate);
        }
        return Run(p.format, p.args, nullptr);
    }
    case TextArg::Kind::Int:
        if (!itemFormat.empty() && (itemFormat.front() == 'D' || itemFormat.front() == 'd')) {
            // A bare "D" leaves this at 0, which adds no padding.
            int digits = 0;
            const std::string_view d = itemFormat.substr(1);
            std::from_chars(d.data(), d.data() + d.size(), digits);
            if (digits > kMaxWidth) {
                digits = kMaxWidth;
                widthClamped = true;
            }
            return IntegerWithDigits(arg.intValue(), digits);
        }
        return TextFormat::ToText(arg);
    case TextArg::Kind::Float:
    case TextArg::Kind::Double:
        if (!itemFormat.empty() && (itemFormat.front() == 'F' || itemFormat.front() == 'f')) {
            // Widening a float is exact, so many decimals show its stored value: 0.1f with "F10"
            // gives "0.1000000015".
            const double value = arg.kind() == TextArg::Kind::Float ? arg.floatValue() : arg.doubleValue();
            if (!std::isfinite(value)) {
                return TextFormat::ToText(arg);
            }
            // Fixed point, two decimals unless the item names how many.
            int digits = 2;
            if (itemFormat.size() > 1) {
                const std::string_view d = itemFormat.substr(1);
                std::from_chars(d.data(), d.data() + d.size(), digits);
            }
            digits = std::clamp(digits, 0, 15);
            // Room for the largest double: 309 digits before the point, up to 15 after it, the
            // sign and the point.
            char buf[400];
            const auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, digits);
            return r.ec == std::errc() ? std::string(buf, r.ptr) : TextFormat::ToText(arg);
        }
        return TextFormat::ToText(arg);
    default:
        return TextFormat::ToText(arg);
    }
}

} // namespace

std::string TextFormat::ToText(const TextArg& arg)
{
    switch (arg.kind()) {
    case TextArg::Kind::Null:
        return {};
    case TextArg::Kind::Int:
        return std::to_string(arg.intValue());
    case TextArg::Kind::Float:
        return FloatText(arg.floatValue());
    case TextArg::Kind::Double:
        return FloatText(arg.doubleValue());
    case TextArg::Kind::Bool:
        return arg.boolValue() ? "True" : "False";
    case TextArg::Kind::Text:
        return arg.text();
    case TextArg::Kind::Param:
        // Expanded without translation; Localize does not come this way, because Apply handles
        // nested parameters itself.
        return Run(arg.param()->format, arg.param()->args, nullptr);
    }
    return {};
}

std::string TextFormat::Format(std::string_view format, std::span<const TextArg> args)
{
    return Run(format, args, nullptr);
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<TextArg> args)
{
    // The list's array outlives this call, and the span is not kept beyond it.
    return Run(format, std::span<const TextArg>(args.begin(), args.size()), nullptr);
}

std::string TextFormat::Localize(std::string_view formatKey, std::span<const TextArg> args, const Translate& translate)
{
    // Calling an empty std::function would throw, so without a translator this behaves as Format
    // does.
    if (!translate) {
        return Run(formatKey, args, nullptr);
    }
    return Run(translate(formatKey), args, &translate);
}

std::string TextFormat::Localize(
    std::string_view formatKey, std::initializer_list<TextArg> args, const Translate& translate)
{
    return Localize(formatKey, std::span<const TextArg>(args.begin(), args.size()), translate);
}

} // namespace Utility
