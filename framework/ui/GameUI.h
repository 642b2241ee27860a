#pragma once
// The helpers every screen uses to show localized texts and sprites, durations, text sizes and
// greyed images.
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/TextFormat.h"

#include <optional>
#include <string>

namespace Utility {

class GameUI {
public:
    // What greyed images show; handed over when the main scene starts.
    static inline Engine::Ref<Engine::Material> greyMaterial;

    // Through the element's text companion; an absent format keeps the element's own format, so
    // the call only fills in the arguments.
    static void SetText(Engine::Graphic* element, std::optional<std::string> format, TextArg rep1 = {},
        TextArg rep2 = {}, TextArg rep3 = {});
    // Through the image's sprite companion when it has one; a path that loads nothing is logged
    // and leaves the image as it was.
    static void SetSprite(Engine::Image* image, const std::string& path);
    // Hours, minutes and seconds (3 fields), minutes within the hour and seconds (2) or seconds
    // within the minute (1) as the arguments of the element's own format.
    static void SetTextTime(Engine::Graphic* element, int seconds, int fields);
    // Two two-digit units fitting the range (days and hours, hours and minutes, minutes and
    // seconds) as the only argument of the element's own format.
    static void SetTextTime2(Engine::Graphic* element, int seconds);
    // 0 for anything but a text.
    static float GetTextPreferredWidth(const Engine::Graphic* element);
    static float GetTextPreferredHeight(const Engine::Graphic* element);
    static void GreySprite(Engine::Image* image, bool isGrey);
    // Whether the element's own object is active and its centre lies within root's half-size
    // enlarged by half the element's own half-size.
    static bool CheckCompIsVisible(const Engine::RectTransform* root, const Engine::RectTransform* element);
    // The component's rect, or null (no component, or a plain transform).
    static Engine::RectTransform* RectOf(const Engine::Component* c);
};

} // namespace Utility
