/*
 * Fills in the title, star line and description of a skill hint, then sets the background height
 * once from the grown description.
 */
#include "framework/ui/HintSkill.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/HintString.h"

namespace Game {

QV_REGISTER_TYPE(HintSkill)

void HintSkill::Show(const std::string& title, const std::string& desc, int star)
{
    Utility::GameUI::SetText(txtTitle.get(), title);
    Engine::RectTransform* starLine = txtOpenNode.get();
    const bool hideStar = star <= 0;
    if (hideStar) {
        if (starLine != nullptr) {
            starLine->gameObject()->SetActive(false);
        }
    } else {
        Utility::GameUI::SetText(txtOpenVal.get(), std::nullopt, star);
    }
    Engine::RectTransform* back = bg.get();
    // Without a background the title and star line are already updated, but the description is
    // not.
    if (back == nullptr) {
        return;
    }
    float height = HintString::GrowToText(back, txtDesc.get(), desc);
    if (hideStar && starLine != nullptr) {
        // The laid-out background includes room for the star line, so a hidden line gives back its
        // scaled height: 40 at scale 0.5 takes off 20.
        height -= starLine->size().y * starLine->localScale().y;
    }
    back->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

} // namespace Game
