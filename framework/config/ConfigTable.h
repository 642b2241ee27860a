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
        return _map<T>(path, _read(path, true));
    }

    // The same, but a missing table only answers nothing (a row another table names wrongly).
    template <class T>
    static std::optional<T> TryLoad(std::string_view path)
    {
        return _map<T>(path, _read(path, false));
    }

    static void Broken(const std::string& why);

private:
    static std::optional<Engine::Json> _read(std::string_view path, bool required);

    template <class T>
    static std::optional<T> _map(std::string_view path, const std::optional<Engine::Json>& doc)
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
            Broken("config " + std::string(path) + " is broken: " + e.what());
            return std::nullopt;
        }
    }
};

} // namespace Game
