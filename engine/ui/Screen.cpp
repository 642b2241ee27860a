/*
 * Answers the screen size and safe area from the application's settings, with defaults when a
 * setting is absent or unusable. The size is cached by settings revision, while the safe area is
 * looked up at each call.
 */
#include "engine/ui/Screen.h"

#include "engine/Application.h"

namespace Engine {

namespace {
int PositiveSetting(const char* key, int fallback)
{
    const Json v = Application::Setting(key);
    if (v.is_number()) {
        const double n = v.get<double>();
        // The range check comes before the cast, so the number fits an int: 1080.9 becomes 1080,
        // while 0.5 or NaN gives the fallback.
        return n >= 1.0 && n <= 1e6 ? static_cast<int>(n) : fallback;
    }
    return fallback;
}

// Read every frame by the canvases: looked up again only when the settings change.
struct ScreenSize {
    uint64_t revision = 0;
    int width = 0;
    int height = 0;
};
const ScreenSize& CachedSize()
{
    static ScreenSize size;
    if (size.revision != Application::settingsRevision()) {
        size.width = PositiveSetting("screenWidth", Screen::kDefaultWidth);
        size.height = PositiveSetting("screenHeight", Screen::kDefaultHeight);
        size.revision = Application::settingsRevision();
    }
    return size;
}
} // namespace

int Screen::width() { return CachedSize().width; }
int Screen::height() { return CachedSize().height; }

Rect Screen::safeArea()
{
    const Json v = Application::Setting("safeArea");
    // All four entries must be numbers; otherwise the whole screen counts as safe.
    if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() &&
        v[3].is_number()) {
        return Rect{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    return Rect{0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetResolution(int width, int height)
{
    // Stored as given; the range is checked when the setting is read.
    Application::SetSetting("screenWidth", width);
    Application::SetSetting("screenHeight", height);
}

void Screen::SetSafeArea(const Rect& area)
{
    Application::SetSetting("safeArea", Json::array({area.x, area.y, area.width, area.height}));
}

} // namespace Engine
