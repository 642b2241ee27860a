/*
 * Turns a star count into sprites on a fixed row of images, then centres the visible ones if
 * asked. SetStar stores the count and redraws at once.
 */
#include "screens/campaign/hero/HeroStar.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(HeroStar)

void HeroStar::SetStar(int star)
{
    _star = star;
    _redraw();
}

void HeroStar::_redraw()
{
    const int n = static_cast<int>(imgStars.size());
    if (n == 0) {
        return;
    }
    // Truncated toward zero: star 0 gives tier 0 and no lit image.
    const int tier = (_star - 1) / n;
    // With five images, star 7 gives tier 1 and last 1: the first two images take sprite 2 and the
    // other three sprite 1. Star 3 gives tier 0 and last 2, so three images show sprite 1 and two
    // are hidden.
    const int last = (_star - 1) % n;
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        Engine::Image* img = imgStars[static_cast<size_t>(i)].get();
        if (img == nullptr) {
            continue;
        }
        const bool visible = tier >= 1 || i <= last;
        img->gameObject()->SetActive(visible);
        if (!visible) {
            continue;
        }
        ++shown;
        const int spriteTier = tier == 0 ? 1 : (i <= last ? tier + 1 : tier);
        Utility::GameUI::SetSprite(img, "MainScene/Hero/star" + std::to_string(spriteTier));
    }
    if (!isAlignCenter) {
        return;
    }
    int k = 0;
    for (const Engine::Ref<Engine::Image>& ref : imgStars) {
        Engine::Image* img = ref.get();
        // Tests the image's own flag set above, so an inactive parent does not affect the layout.
        if (img == nullptr || !img->gameObject()->activeSelf()) {
            continue;
        }
        auto* rect = dynamic_cast<Engine::RectTransform*>(img->transform());
        if (rect == nullptr) {
            continue;
        }
        const float w = rect->sizeDelta().x;
        // Three visible images 40 wide land at -40, 0 and 40; two land at -20 and 20.
        rect->SetAnchoredPosition({w * static_cast<float>(k) - w * static_cast<float>(shown) / 2.0f + w / 2.0f, 0.0f});
        ++k;
    }
}

} // namespace Game
