#pragma once
// The pictures every equipment cell shares: the quality frame and its overlay, the type tag, the
// icon and the sub-type tag, and the show/hide of optional parts.
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "progression/MgrEquip.h"

namespace Game {

class EquipLook {
public:
    // Shows or hides the object of an optional widget; nothing when it is absent.
    static void SetShown(const Engine::Component* widget, bool shown);
    // Quality frame and overlay of a quality; a quality outside the table changes nothing.
    static void ShowQuality(Engine::Image* imgQualityBase, Engine::Image* imgQualityHigh, int quality);
    // Frame, overlay, type tag, icon and sub-type tag of a template at a quality.
    static void Show(const MgrEquip::EquipTemplate& tmpl, int quality, Engine::Image* imgQualityBase,
        Engine::Image* imgQualityHigh, Engine::Image* imgTag, Engine::Image* imgIcon, Engine::Image* subTypeTag);
};

} // namespace Game
