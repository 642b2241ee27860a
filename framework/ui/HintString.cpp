/*
 * Sets a hint's text and grows the text and its background from their current heights, so each
 * call expects freshly laid-out elements; HintSkill uses the same calculation.
 */
#include "framework/ui/HintString.h"

#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(HintString)

float HintString::GrowToText(Engine::RectTransform* bg, Engine::Graphic* txtDesc, const std::string& desc)
{
    auto* rect = txtDesc != nullptr ? dynamic_cast<Engine::RectTransform*>(txtDesc->transform()) : nullptr;
    if (bg == nullptr || rect == nullptr) {
        return bg != nullptr ? bg->size().y : 0.0f;
    }
    // The laid-out height is kept as extra room. With 20 laid out and 100 preferred the text
    // becomes 120 high; at scale 0.5 a background of 30 then becomes 30 + 60 = 90.
    const Engine::Vector2 laidOut = rect->size();
    Utility::GameUI::SetText(txtDesc, desc);
    const float height = Utility::GameUI::GetTextPreferredHeight(txtDesc) + laidOut.y;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    return bg->size().y + height * rect->localScale().y;
}

void HintString::Show(const std::string& desc)
{
    Engine::RectTransform* back = bg.get();
    if (back == nullptr) {
        return;
    }
    back->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, GrowToText(back, txtDesc.get(), desc));
}

} // namespace Game
