/*
 * Reads a table's text, parses it and demands a JSON object at the top. The Need value decides
 * what a failure does: a missing table quits the game only for Required, while an unreadable one
 * quits for Required and MayBeMissing alike.
 */
#include "framework/config/ConfigTable.h"

#include "engine/Log.h"
#include "framework/core/QvMain.h"
#include "framework/config/ResLoader.h"

namespace Game {

void ConfigTable::Broken(const std::string& why)
{
    QV::QvMain::QuitGame(why);
}

void ConfigTable::_unreadable(const std::string& why, bool fatal)
{
    if (fatal) {
        Broken(why);
    } else {
        Engine::Debug::LogError(why);
    }
}

std::optional<Engine::Json> ConfigTable::_read(std::string_view path, Need need)
{
    const std::optional<std::string> text = ResLoader::TryLoadJsonTemplate(path);
    if (!text) {
        if (need == Need::Required) {
            Broken("config " + std::string(path) + " not exist");
        } else {
            Engine::Debug::LogError("config " + std::string(path) + " not exist");
        }
        return std::nullopt;
    }
    Engine::Json doc = Engine::ParseJson(*text);
    // Valid JSON that is not an object, such as [1, 2], is refused as well.
    if (doc.is_discarded() || !doc.is_object()) {
        _unreadable("config " + std::string(path) + " is not a JSON object", need != Need::Optional);
        return std::nullopt;
    }
    return doc;
}

} // namespace Game
