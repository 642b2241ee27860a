#pragma once
// A screen looked over as a player sees it: raw language keys, unfilled formats, values given to a
// text with no place to show them, pictures that did not load, buttons that cannot be brought onto
// the screen and bars whose fill does not show their value, each fault named by its view and object.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UiDriver.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace TestSupport {

struct ScreenFault {
    std::string view, object, kind;
    bool operator<(const ScreenFault& o) const
    {
        return std::tie(view, object, kind) < std::tie(o.view, o.object, o.kind);
    }
    bool operator==(const ScreenFault& o) const = default;
};

class ScreenCheck {
public:
    // Reads the demo's English and French language tables.
    ScreenCheck();

    // The keys of a language table of the demo content ("Lang_English.json"), with their texts.
    static std::map<std::string, std::string> LanguageTable(const char* table);
    static std::set<std::string> LanguageKeys(const char* table);
    // The path of an object below root, root's own name for root itself.
    static std::string PathUnder(const Engine::GameObject* root, const Engine::GameObject* o);
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer, float slack = 0.5f);
    // Whether a rectangle on the screen can be brought onto it: inside each scroll list above it
    // along the axes the list cannot scroll, inside the list's content along those it can, and
    // the outermost list (or the element) on the screen.
    static bool Reachable(const Engine::GameObject* o, Engine::Rect r);
    static bool KeyLike(const std::string& s);

    // The faults of the active objects from o down, o being under the view's root.
    void Look(const std::string& view, const Engine::GameObject* root, const Engine::GameObject* o,
        std::vector<ScreenFault>& out) const;
    // The faults of a view, and the pictures that failed to load since line logFrom of the log.
    std::vector<ScreenFault> Check(const std::string& view, const Engine::GameObject* root,
        const Engine::LogCapture& log, size_t logFrom) const;

    // One fault a line, for a failure message.
    static std::string Listed(const std::vector<ScreenFault>& faults);

private:
    std::map<std::string, std::string> _english;
    std::set<std::string> _french;
};

} // namespace TestSupport
