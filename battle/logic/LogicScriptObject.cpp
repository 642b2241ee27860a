/*
 * Copies an object's simple fields to text and back by way of its JSON form. Saving and loading
 * share one recursive walk, which builds a path for each leaf and hands it to a callback:
 * SaveLogicValue turns the leaf into text, LoadLogicValue parses text into the leaf. Both sides
 * must therefore agree on paths and on which kinds count as leaves.
 */
#include "battle/logic/LogicScriptObject.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>

QV_REGISTER_TYPE(Game::LogicScriptObject)

namespace Game {

namespace {

// Counts object levels, with array indexes free: "a.b.c.d" and "a[0].b.c.d" are recorded,
// "a.b.c.d.e" is not.
constexpr int kDepth = 4;

// Field values as the object writes them: a signed integer stands for an int or 64-bit field,
// a float number for a double; booleans, unsigned numbers and the rest are not kept.
bool IsKeptValue(const Engine::Json& v) { return v.is_number_integer() && !v.is_number_unsigned(); }
bool IsKeptDouble(const Engine::Json& v) { return v.is_number_float(); }

// An object or asset reference; the store does not follow them.
bool IsReference(const Engine::Json& v) { return v.is_object() && (v.contains("ref") || v.contains("asset")); }

std::string DoubleText(double d)
{
    // Shortest text that reads back to the same double.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    // to_chars writes no terminator, so the end pointer sets the length. 2.0 becomes "2" and 0.1
    // becomes "0.1".
    return std::string(buf, res.ptr);
}

// Expects a leaf that Visit accepted; whatever is neither string nor double is read as a signed
// integer.
std::string TextOf(const Engine::Json& v)
{
    if (v.is_string()) {
        return v.get<std::string>();
    }
    if (IsKeptDouble(v)) {
        return DoubleText(v.get<double>());
    }
    return std::to_string(v.get<int64_t>());
}

// The recorded text parsed as the value's own kind; false (value untouched) when it does not parse.
bool ParseInto(const std::string& text, Engine::Json& v)
{
    if (v.is_string()) {
        v = text;
        return true;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (IsKeptDouble(v)) {
        double d = 0;
        const auto res = std::from_chars(first, last, d);
        // The whole text must be consumed, so "1.5x" and an empty text are refused.
        if (res.ec != std::errc() || res.ptr != last) {
            return false;
        }
        v = d;
        return true;
    }
    int64_t n = 0;
    const auto res = std::from_chars(first, last, n);
    // "3.5" stops at the dot and is refused for an integer field, as is a number beyond 64 bits.
    if (res.ec != std::errc() || res.ptr != last) {
        return false;
    }
    v = n;
    return true;
}

bool IsAbsent(const Engine::Json& v) { return v.is_null(); }

// Declared ahead because Visit and WalkObject call each other.
template <class Leaf>
void WalkObject(Engine::Json& obj, const std::string& parent, int depth, const Leaf& leaf);

template <class Leaf>
void Visit(Engine::Json& value, const std::string& path, int depth, const Leaf& leaf)
{
    if (value.is_string() || IsKeptValue(value) || IsKeptDouble(value)) {
        leaf(path, value);
    } else if (value.is_object() && !IsReference(value)) {
        // Only objects are descended into here, so an array directly inside an array is skipped.
        WalkObject(value, path, depth - 1, leaf);
    }
}

template <class Leaf>
void WalkObject(Engine::Json& obj, const std::string& parent, int depth, const Leaf& leaf)
{
    if (depth <= 0 || !obj.is_object()) {
        return;
    }
    for (auto& [name, value] : obj.items()) {
        const std::string path = parent.empty() ? name : parent + "." + name;
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (!IsAbsent(value[i])) {
                    // The index counts skipped null elements too, so "waves[2]" names the same
                    // slot whether or not slot 1 is null.
                    Visit(value[i], path + "[" + std::to_string(i) + "]", depth, leaf);
                }
            }
        } else if (!IsAbsent(value)) {
            Visit(value, path, depth, leaf);
        }
    }
}

} // namespace

// Merges into the existing record: known paths get new text in place, new ones are appended, and
// paths the object no longer has stay.
void LogicScriptObject::SaveLogicValue(const Engine::Object& obj)
{
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < _logicValues.size(); ++i) {
        // Positions rather than pointers, because appending below can move the vector's elements.
        // For a repeated key the first entry counts, as it does when loading.
        index.emplace(_logicValues[i].key, i);
    }
    Engine::Json fields = Engine::Json::object();
    obj.WriteFields(fields);
    WalkObject(fields, "", kDepth, [&](const std::string& path, const Engine::Json& value) {
        std::string text = TextOf(value);
        const auto it = index.find(path);
        if (it != index.end()) {
            _logicValues[it->second].value = std::move(text);
        } else {
            index.emplace(path, _logicValues.size());
            _logicValues.emplace_back(path, std::move(text));
        }
    });
}

// Starts from the object's current fields and replaces just the recorded leaves, so the final
// ReadFields gives unrecorded fields their own values back. Text that does not parse leaves the
// current value and logs a warning.
void LogicScriptObject::LoadLogicValue(Engine::Object& obj) const
{
    std::map<std::string, const std::string*> index;
    for (const LogicValue& lv : _logicValues) {
        index.emplace(lv.key, &lv.value);
    }
    Engine::Json fields = Engine::Json::object();
    obj.WriteFields(fields);
    WalkObject(fields, "", kDepth, [&](const std::string& path, Engine::Json& value) {
        const auto it = index.find(path);
        if (it != index.end() && !ParseInto(*it->second, value)) {
            Engine::Debug::LogWarning("LogicScriptObject: \"" + *it->second + "\" does not fit " + path);
        }
    });
    obj.ReadFields(fields);
}

} // namespace Game
