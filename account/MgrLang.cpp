/*
 * Builds a map from text key to text in one language and answers lookups from it. The first lookup
 * goes through _ensure to _init, which settles the language, and on to _initLangMap, which merges
 * the language file, then the aliases, then the resource files. A set _langTransTmpl marks this as
 * done. Switching drops only the map and fills it again under the given name. A broken table asks
 * to quit but the code runs on, so lookups fall back to the key itself.
 */
#include "account/MgrLang.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/core/QvMain.h"
#include "framework/config/ResLoader.h"

namespace Game {

QV_REGISTER_TYPE(MgrLang)

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

void Broken(const std::string& why)
{
    // This returns to the caller, so each caller still has to leave a usable state behind.
    QV::QvMain::QuitGame(why);
}

// A table the language needs: missing or broken quits; a text that parses to nothing is skipped.
template <class T>
std::optional<T> ReadTable(std::string_view path)
{
    const auto text = ResLoader::TryLoadJsonTemplate(path);
    if (!text) {
        Broken("Lang config " + std::string(path) + " not exist");
        return std::nullopt;
    }
    if (IsBlank(*text)) {
        return std::nullopt;
    }
    const Engine::Json doc = Engine::ParseJson(*text);
    // Valid JSON with another top level, such as an array, is refused here too.
    if (doc.is_discarded() || !doc.is_object()) {
        Broken("Lang config " + std::string(path) + " is not valid JSON");
        return std::nullopt;
    }
    try {
        return doc.get<T>();
    } catch (const std::exception& e) {
        Broken("Lang config " + std::string(path) + " is broken: " + e.what());
        return std::nullopt;
    }
}

} // namespace

std::string MgrLang::GetDesc(std::string_view str)
{
    MgrLang* self = getInstance();
    self->_ensure();
    return self->_lookup(str);
}

std::string MgrLang::langName()
{
    MgrLang* self = getInstance();
    self->_ensure();
    return self->_langName.value_or(std::string());
}

const std::vector<MgrLang::LangTranslate>& MgrLang::langTransTmpl()
{
    MgrLang* self = getInstance();
    self->_ensure();
    // _ensure leaves the list set on each path, empty when the table could not be read, so the
    // dereference holds.
    return *self->_langTransTmpl;
}

void MgrLang::SwitchLang(std::string_view langName)
{
    MgrLang* self = getInstance();
    // Settles the first choice before the name is set; otherwise the next lookup would run _init,
    // which could put the system language back.
    self->_ensure();
    if (self->_langName && *self->_langName == langName) {
        return;
    }
    self->_langName = std::string(langName);
    // _initLangMap does nothing while a map exists.
    self->_langMap.reset();
    self->_initLangMap();
}

void MgrLang::_ensure()
{
    if (!_langTransTmpl) {
        _init();
    }
}

void MgrLang::_init()
{
    const auto cfg = ReadTable<LangConfig>(kLangPath);
    if (!cfg) {
        // A blank table comes back as nothing without a quit request, so it is reported here; a
        // missing or broken one already was.
        if (!Engine::Application::quitRequested()) {
            Broken(std::string(kLangPath) + " holds no language table");
        }
        // Settled anyway: every lookup now shows its key.
        _langTransTmpl.emplace();
        _langMap.emplace();
        return;
    }
    _langTransTmpl = cfg->translates;
    const std::string& system = Engine::Application::systemLanguage();
    Engine::Debug::Log("System Language is : " + system);
    for (const LangTranslate& t : cfg->translates) {
        if (t.name == system) {
            _langName = t.name;
            break;
        }
    }
    // With "English" and "French" listed and a system language of "German", English is taken.
    if (!_langName && !cfg->translates.empty()) {
        _langName = cfg->translates.front().name;
    }
    _initLangMap();
}

void MgrLang::_add(const std::string& path, const std::string& key, const std::string& text)
{
    // On a repeat the earlier text stays.
    if (!_langMap->emplace(key, text).second) {
        Broken("Lang translate " + path + " duplicate key " + key);
    }
}

std::string MgrLang::_lookup(std::string_view str) const
{
    if (_langMap) {
        if (const auto it = _langMap->find(str); it != _langMap->end()) {
            return it->second;
        }
    }
    return std::string(str);
}

void MgrLang::_initLangMap()
{
    if (_langMap) {
        return;
    }
    // Set before the table is read: _add needs it, and on a failed read the empty map makes
    // lookups show their keys.
    _langMap.emplace();
    const auto cfg = ReadTable<LangConfig>(kLangPath);
    if (!cfg) {
        return;
    }
    for (const LangTranslate& t : cfg->translates) {
        // The loop does not stop at a match: several entries of the same name are merged into one
        // map.
        if (!_langName || t.name != *_langName) {
            continue;
        }
        const auto file = ReadTable<LangTransConfig>(t.path);
        if (!file) {
            continue;
        }
        for (const LangPair& pair : file->translates) {
            _add(t.path, pair.str, pair.desc);
        }
    }
    // Aliases borrow the text of another key as far as the table is built; a key of the
    // language file wins over an alias of the same key.
    for (const LangPair& alias : cfg->configs) {
        if (!_langMap->contains(alias.str)) {
            // List order counts. If A borrows from B and B from C, listing A first gives A the
            // bare text "B"; listing B first gives A the text of C.
            _langMap->emplace(alias.str, _lookup(alias.desc));
        }
    }
    if (!cfg->resTransPaths) {
        return;
    }
    // These come after the aliases, so an alias of a resource key gets only the key's name, and a
    // resource key equal to an alias counts as a duplicate.
    for (const std::string& path : *cfg->resTransPaths) {
        const auto file = ReadTable<LangResourceTranslateConfig>(path);
        if (!file) {
            continue;
        }
        for (const LangResourceTranslate& entry : file->configs) {
            for (const auto& pair : entry.trans) {
                if (_langName && pair.name == *_langName) {
                    _add(path, entry.str, pair.desc);
                }
            }
        }
    }
}

} // namespace Game
