#pragma once
// Reads one configuration table and maps it onto its record. A table that is missing or does
// not map is a broken installation: it is logged and the game quits, and nothing is returned.
#include "engine/Json.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class ConfigTable {
public:
    template <class T>
    static std::optional<T> Load(std::string_view path)
    {
        return _map<T>(path, _read(path, Need::Required), true);
    }

    // The same, but a missing table only answers nothing (a row another table names wrongly).
    template <class T>
    static std::optional<T> TryLoad(std::string_view path)
    {
        return _map<T>(path, _read(path, Need::MayBeMissing), true);
    }

    // A table the game runs without: missing or unreadable, it is logged and answers nothing.
    template <class T>
    static std::optional<T> LoadOptional(std::string_view path)
    {
        return _map<T>(path, _read(path, Need::Optional), false);
    }

    static void Broken(const std::string& why);

private:
    enum class Need { Required, MayBeMissing, Optional };
    static std::optional<Engine::Json> _read(std::string_view path, Need need);
    static void _unreadable(const std::string& why, bool fatal);

    template <class T>
    static std::optional<T> _map(std::string_view path, const std::optional<Engine::Json>& doc, bool fatal)
    {
        if (!doc) {
            return std::nullopt;
        }
        try {
            // get_to rather than get<T>: clang rejects get<T> for some nested row types.
            T value{};
            doc->get_to(value);
            return value;
        } catch (const std::exception& e) {
            _unreadable("config " + std::string(path) + " is broken: " + e.what(), fatal);
            return std::nullopt;
        }
    }
};

} // namespace Game
