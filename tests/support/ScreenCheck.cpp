/*
 * Walks the object tree of a view and collects what a player would see as broken, then adds the
 * sprite failures found in the log. Check is the entry: it runs Look from the root, scans the log
 * from a given line, and returns the faults sorted and without repeats. Look tests the text,
 * button and slider of one active object and calls itself for the children. The language tables
 * are read once, in the constructor, and Look only reads them.
 */
#include "support/ScreenCheck.h"

#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIText.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace TestSupport {

// English keeps its texts because Look compares them with what is shown; for French only the
// presence of a key is tested.
ScreenCheck::ScreenCheck() : _english(LanguageTable("Lang_English.json")), _french(LanguageKeys("Lang_French.json")) {}

std::map<std::string, std::string> ScreenCheck::LanguageTable(const char* table)
{
    std::ifstream in(DemoAssetsPath() / "Config" / table);
    const Engine::Json j = Engine::Json::parse(in);
    std::map<std::string, std::string> rows;
    for (const Engine::Json& row : j.at("translates")) {
        // emplace keeps the first row when a key is repeated, and a row without "str" goes under
        // the empty key.
        rows.emplace(row.value("str", ""), row.value("desc", ""));
    }
    return rows;
}

std::set<std::string> ScreenCheck::LanguageKeys(const char* table)
{
    std::set<std::string> keys;
    for (const auto& [key, text] : LanguageTable(table)) {
        keys.insert(key);
    }
    return keys;
}

std::string ScreenCheck::PathUnder(const Engine::GameObject* root, const Engine::GameObject* o)
{
    std::string path;
    // Climbs from the object towards root, putting each name in front: B below A below root gives
    // "A/B". For root itself the loop adds nothing, and the empty path falls back to root's name.
    for (; o != nullptr && o != root; o = o->parentObject()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path.empty() ? root->name() : path;
}

bool ScreenCheck::Inside(const Engine::Rect& inner, const Engine::Rect& outer, float slack)
{
    // The slack lets edges overshoot a little, so rounding in the layout is not a fault: with 0.5,
    // an inner left edge at -0.4 still passes an outer edge at 0.
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
        inner.x + inner.width <= outer.x + outer.width + slack && inner.y + inner.height <= outer.y + outer.height + slack;
}

bool ScreenCheck::Reachable(const Engine::GameObject* o, Engine::Rect r)
{
    const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    // Goes from the nearest scroll list outwards; objects without an enabled ScrollRect that has
    // content do not limit the element.
    for (const Engine::GameObject* p = o->parentObject(); p != nullptr; p = p->parentObject()) {
        const auto* scroll = p->GetComponent<Engine::ScrollRect>();
        if (scroll == nullptr || !scroll->isActiveAndEnabled() || !scroll->content) {
            continue;
        }
        const Engine::Rect view = Engine::UiDriver::ScreenRect(scroll->viewRect());
        const Engine::Rect content = Engine::UiDriver::ScreenRect(scroll->content.get());
        Engine::Rect bound = view;
        // An axis is widened to the content only if the list scrolls that way and the content is
        // larger than the view. With a view 100 high and content 400 high, an element 350 into the
        // content passes vertically; with content 80 high, it must lie in the view.
        if (scroll->horizontal && content.width > view.width) {
            bound.x = content.x;
            bound.width = content.width;
        }
        if (scroll->vertical && content.height > view.height) {
            bound.y = content.y;
            bound.height = content.height;
        }
        if (!Inside(r, bound)) {
            return false;
        }
        // Scrolled, the element can stand anywhere in the view: check the view from here.
        r = view;
    }
    return Inside(r, screen);
}

bool ScreenCheck::KeyLike(const std::string& s)
{
    // Three shapes count as keys: words joined by underscores ("hero_name"), capitalised words run
    // together ("MainPage") and camel case ("startGame"). A single word such as "Start", or
    // anything with a space, does not match.
    static const std::regex key(
        "[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+|[A-Z][a-z0-9]+([A-Z][a-z0-9]*)+|[a-z]+([A-Z][a-z0-9]*)+");
    return std::regex_match(s, key);
}

void ScreenCheck::Look(const std::string& view, const Engine::GameObject* root, const Engine::GameObject* o,
    std::vector<ScreenFault>& out) const
{
    // Returning here also skips the children, so a hidden branch is never examined.
    if (o == nullptr || o->IsDestroyed() || !o->activeInHierarchy()) {
        return;
    }
    const std::string name = PathUnder(root, o);
    if (const auto* text = o->GetComponent<Engine::Text>(); text != nullptr && text->isActiveAndEnabled()) {
        const std::string shown = text->visibleText();
        if (shown.find("{0}") != std::string::npos || shown.find("{1}") != std::string::npos ||
            shown.find("{2}") != std::string::npos) {
            out.push_back({view, name, "unfilled format"});
        }
        std::string key;
        if (const auto* loc = o->GetComponent<Utility::GameUIText>()) {
            // The format set at run time wins over the one the text started with.
            if (loc->textParam && loc->textParam->repFormat) {
                key = *loc->textParam->repFormat;
            } else if (loc->oriFormat()) {
                key = *loc->oriFormat();
            }
            // A value handed to a text whose format has no place for it never reaches the screen.
            if (loc->textParam && loc->textParam->rep1.kind() != Utility::TextArg::Kind::Null) {
                // Without an English row the format key itself is searched for a brace, so a
                // literal format such as "{0}/{1}" passes.
                const auto row = loc->textParam->repFormat ? _english.find(*loc->textParam->repFormat) : _english.end();
                const std::string format =
                    row != _english.end() ? row->second : loc->textParam->repFormat.value_or("");
                if (format.find('{') == std::string::npos) {
                    out.push_back({view, name, "value not shown"});
                }
            }
        }
        // The shown text stands in as the key only when no localised format gave one.
        if (key.empty() && KeyLike(shown)) {
            key = shown;
        }
        // The KeyLike test keeps literal formats and plain words from being reported as missing
        // keys; a real key must be in both languages.
        if (!key.empty() && KeyLike(key) && (_english.count(key) == 0 || _french.count(key) == 0)) {
            out.push_back({view, name, "missing key " + key});
        }
        // A key shown as it is, though the table has its text.
        if (const auto row = _english.find(shown); row != _english.end() && row->second != shown) {
            out.push_back({view, name, "untranslated key " + shown});
        }
    }
    if (const auto* button = o->GetComponent<Engine::Button>(); button != nullptr && button->IsInteractable()) {
        const Engine::Rect r = Engine::UiDriver::ScreenRect(dynamic_cast<const Engine::RectTransform*>(o->transform()));
        // A button with neither width nor height is passed over, as there is nothing to bring onto
        // the screen.
        if ((r.width > 0.0f || r.height > 0.0f) && !Reachable(o, r)) {
            out.push_back({view, name, "button off screen"});
        }
    }
    if (const auto* slider = o->GetComponent<Engine::Slider>(); slider != nullptr && slider->fillRect) {
        const Engine::RectTransform* fill = slider->fillRect.get();
        const auto* bar = dynamic_cast<const Engine::RectTransform*>(fill->parent());
        if (bar != nullptr && fill->gameObject()->activeInHierarchy()) {
            const bool across = slider->direction == Engine::Slider::Direction::LeftToRight ||
                slider->direction == Engine::Slider::Direction::RightToLeft;
            const Engine::Rect f = Engine::UiDriver::ScreenRect(fill);
            const Engine::Rect b = Engine::UiDriver::ScreenRect(bar);
            // The filled share is measured along the slider's axis. A 200 wide bar at value 0.25
            // needs a fill of about 50; a fill of 53 gives 0.265, which is over the 0.01
            // tolerance. A bar of no size counts as share 0, which avoids a division by zero.
            const float share = across ? (b.width > 0 ? f.width / b.width : 0) : (b.height > 0 ? f.height / b.height : 0);
            if (std::abs(share - slider->normalizedValue()) > 0.01f || !Inside(f, b)) {
                out.push_back({view, name, "slider fill"});
            }
        }
    }
    for (const auto& child : o->children()) {
        Look(view, root, child.get(), out);
    }
}

std::vector<ScreenFault> ScreenCheck::Check(const std::string& view, const Engine::GameObject* root,
    const Engine::LogCapture& log, size_t logFrom) const
{
    std::vector<ScreenFault> out;
    Look(view, root, root, out);
    const std::string missing = "sprite path ";
    // Starting at logFrom leaves out failures logged before this view. The rest of the line after
    // the marker becomes the fault's object.
    for (size_t i = logFrom; i < log.lines().size(); ++i) {
        const std::string& line = log.lines()[i].text;
        if (const size_t at = line.find(missing); at != std::string::npos) {
            out.push_back({view, line.substr(at + missing.size()), "sprite"});
        }
    }
    // unique drops only neighbouring repeats, so the sort has to come first; it also gives a
    // stable order for messages.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string ScreenCheck::Listed(const std::vector<ScreenFault>& faults)
{
    std::ostringstream out;
    for (const ScreenFault& f : faults) {
        out << "    " << f.view << " / " << f.object << " / " << f.kind << "\n";
    }
    return out.str();
}

} // namespace TestSupport
