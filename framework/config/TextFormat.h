#pragma once
// Composite text formats in the system's own form, for every caller: "{0}", "{1:D2}" (an integer
// with at least two digits), "{0:D}", "{0,5}" (alignment), "{{" and "}}" for braces. An argument
// is a number, a bool ("True"/"False"), a text, nothing (formats as ""), or a nested parameter
// (a format with its own arguments, formatted first).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Utility {

class TextArg;

// A format with its arguments, usable as an argument itself.
struct TextParam {
    std::string format;
    std::vector<TextArg> args;
};

class TextArg {
public:
    enum class Kind { Null, Int, Float, Double, Bool, Text, Param };

    TextArg() = default;
    TextArg(std::nullptr_t) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    TextArg(T value) : _kind(Kind::Int), _int(static_cast<int64_t>(value))
    {
    }
    TextArg(bool value) : _kind(Kind::Bool), _int(value ? 1 : 0) {}
    TextArg(float value) : _kind(Kind::Float), _float(value) {}
    TextArg(double value) : _kind(Kind::Double), _double(value) {}
    TextArg(const char* value) : _kind(Kind::Text), _text(value ? value : "") {}
    TextArg(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    TextArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    TextArg(TextParam param) : _kind(Kind::Param), _param(std::make_shared<const TextParam>(std::move(param))) {}

    Kind kind() const { return _kind; }
    int64_t intValue() const { return _int; }
    float floatValue() const { return _float; }
    double doubleValue() const { return _double; }
    bool boolValue() const { return _int != 0; }
    const std::string& text() const { return _text; }
    const TextParam* param() const { return _param.get(); }

private:
    Kind _kind = Kind::Null;
    int64_t _int = 0;
    float _float = 0.0f;
    double _double = 0.0;
    std::string _text;
    std::shared_ptr<const TextParam> _param;
};

class TextFormat {
public:
    using Translate = std::function<std::string(std::string_view)>;

    static std::string Format(std::string_view format, std::span<const TextArg> args);
    static std::string Format(std::string_view format, std::initializer_list<TextArg> args);
    // The format and every text argument are keys passed through `translate`; nested parameters
    // are localized the same way first; other values are formatted as they are.
    static std::string Localize(std::string_view formatKey, std::span<const TextArg> args, const Translate& translate);
    static std::string Localize(
        std::string_view formatKey, std::initializer_list<TextArg> args, const Translate& translate);
    // A value's own text: integers in decimal, floats in their shortest exact form.
    static std::string ToText(const TextArg& arg);
};

} // namespace Utility
