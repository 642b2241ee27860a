#pragma once
// The device screen in pixels and its safe area, read from the host settings "screenWidth",
// "screenHeight" and "safeArea" ([x, y, width, height], origin at the lower left). A phone in
// portrait, 1080 x 1920 with the whole screen safe, unless the settings say otherwise.
#include "engine/Gui.h"

namespace Engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    static Rect safeArea();
    // Sets the host settings (tests, the host's command line).
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
};

} // namespace Engine
