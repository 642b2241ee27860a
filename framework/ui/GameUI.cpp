/*
 * Fills UI elements with texts, sprites and the grey material, and measures them; a null element
 * is skipped or measures as 0. Texts go through a GameUIText companion, which is attached when the
 * object has none, while sprites use a companion only where one already exists. Both duration
 * helpers split the seconds and end in SetText with an absent format, so the element's own
 * translated text decides the layout.
 */
#include "framework/ui/GameUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUISprite.h"
#include "framework/ui/GameUIText.h"

#include <cmath>

namespace Utility {

void GameUI::SetText(Engine::Graphic* element, std::optional<std::string> format, TextArg rep1, TextArg rep2,
    TextArg rep3)
{
    if (element == nullptr) {
        return;
    }
    if (GameUIText* companion = GameUIText::GetGameUIText(element->gameObject())) {
        companion->SetText(std::move(format), std::move(rep1), std::move(rep2), std::move(rep3));
    }
}

void GameUI::SetSprite(Engine::Image* image, const std::string& path)
{
    if (image == nullptr) {
        return;
    }
    if (GameUISprite* companion = image->GetComponent<GameUISprite>()) {
        companion->SetSprite(path);
        return;
    }
    // Without a companion the path is loaded as it stands, with no key lookup, and the sprite does
    // not follow later language changes.
    if (Engine::Sprite* sprite = Engine::Resources::Load<Engine::Sprite>(path)) {
        image->sprite = sprite;
        return;
    }
    Engine::Debug::LogError("sprite path " + path + " not exist");
}

void GameUI::SetTextTime(Engine::Graphic* element, int seconds, int fields)
{
    // 3725 seconds give h = 1, m = 62 - 60 = 2 and s = 5. With two fields the hour is dropped, so
    // the same value shows only 2 and 5.
    const int h = seconds / 3600;
    const int m = seconds / 60 - h * 60;
    const int s = seconds % 60;
    switch (fields) {
    case 3:
        SetText(element, std::nullopt, h, m, s);
        break;
    case 2:
        SetText(element, std::nullopt, m, s);
        break;
    case 1:
        SetText(element, std::nullopt, s);
        break;
    // Any other field count leaves the text as it was.
    default:
        break;
    }
}

void GameUI::SetTextTime2(Engine::Graphic* element, int seconds)
{
    GameUITextParam param;
    // The bounds belong to the larger unit: 3600 gives 1 hour and 0 minutes, not 60 minutes. 90000
    // gives 1 day and 3600 / 3600 = 1 hour; the smaller units left over are cut off, not rounded.
    if (seconds >= 86400) {
        param = GameUITextParam::Create("{0:D2}D{1:D2}H", seconds / 86400, (seconds % 86400) / 3600);
    } else if (seconds >= 3600) {
        param = GameUITextParam::Create("{0:D2}H{1:D2}M", seconds / 3600, (seconds % 3600) / 60);
    } else {
        param = GameUITextParam::Create("{0:D2}M{1:D2}S", seconds / 60, seconds % 60);
    }
    SetText(element, std::nullopt, param);
}

float GameUI::GetTextPreferredWidth(const Engine::Graphic* element)
{
    const auto* text = dynamic_cast<const Engine::Text*>(element);
    return text != nullptr ? text->preferredWidth() : 0.0f;
}

float GameUI::GetTextPreferredHeight(const Engine::Graphic* element)
{
    const auto* text = dynamic_cast<const Engine::Text*>(element);
    return text != nullptr ? text->preferredHeight() : 0.0f;
}

void GameUI::GreySprite(Engine::Image* image, bool isGrey)
{
    if (image == nullptr) {
        return;
    }
    // Turning grey off clears the material; one the image had before being greyed is not put back.
    image->material = isGrey ? greyMaterial.get() : nullptr;
}

bool GameUI::CheckCompIsVisible(const Engine::RectTransform* root, const Engine::RectTransform* element)
{
    if (root == nullptr || element == nullptr || !element->gameObject()->activeSelf()) {
        return false;
    }
    const Engine::RectBounds b = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(root, element);
    const Engine::Vector2 size = root->size();
    // Distances are taken from root's origin, and an extent is already half a size. With a root
    // 800 wide and an extent of 50 the centre must lie within (800 + 50) / 2 = 425; exactly 425
    // counts as outside.
    return std::fabs(b.center.x) < (size.x + std::fabs(b.extents.x)) / 2.0f &&
        std::fabs(b.center.y) < (size.y + std::fabs(b.extents.y)) / 2.0f;
}

Engine::RectTransform* GameUI::RectOf(const Engine::Component* c)
{
    return c != nullptr ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace Utility
