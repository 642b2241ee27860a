/*
 * Shows one star-skill entry and opens its hint on a press. Awake measures the template sizes, so
 * it has to run before ShowSkill, which computes the new heights from them. SetHint only stores
 * what OnClick later turns into a hint.
 */
#include "screens/campaign/hero/HeroStarSkill.h"

#include "account/MgrLang.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/HintSkill.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "skill/skill/Skill.h"

namespace Game {

QV_REGISTER_TYPE(HeroStarSkill)
QV_REGISTER_METHODS(HeroStarSkill, OnClick)

void HeroStarSkill::Awake()
{
    if (Engine::RectTransform* desc = Utility::GameUI::RectOf(txtDesc.get())) {
        // Kept in scaled units, as the text's height counts inside the entry, while sizeDelta
        // itself is unscaled.
        _oriDescH = desc->sizeDelta().y * desc->localScale().y;
    }
    if (Engine::RectTransform* bg = Utility::GameUI::RectOf(this)) {
        _oriBgH = bg->sizeDelta().y;
    }
}

void HeroStarSkill::SetHint(
    std::shared_ptr<Skill::Skill> skill, std::optional<MgrHero::HeroTemplate::VirtualSkill> vSkill, int openStar)
{
    _skill = std::move(skill);
    _vSkill = std::move(vSkill);
    _openStar = openStar;
}

void HeroStarSkill::ShowSkill(const std::string& desc, int star)
{
    Engine::Graphic* text = txtDesc.get();
    // The text has to be set before its preferred height is measured below.
    Utility::GameUI::SetText(text, std::nullopt, MgrLang::GetDesc(desc));
    Engine::RectTransform* descRect = Utility::GameUI::RectOf(text);
    if (descRect != nullptr) {
        const float p = Utility::GameUI::GetTextPreferredHeight(text);
        // A zero scale is replaced by 1 to keep the division below valid.
        const float v = descRect->localScale().y != 0.0f ? descRect->localScale().y : 1.0f;
        // The template's own height stays as padding around the text. With height 10, scale 0.5
        // and a preferred height of 80, h is 80 + 5 / 0.5 = 90, and a background of 60 becomes 60
        // + 45 - 5 = 100. Starting from the stored originals keeps repeated calls from adding up.
        const float h = p + _oriDescH / v;
        descRect->SetSizeDelta({descRect->sizeDelta().x, h});
        if (Engine::RectTransform* bg = Utility::GameUI::RectOf(this)) {
            // The entry grows by the scaled text height.
            bg->SetSizeDelta({bg->sizeDelta().x, _oriBgH + h * v - _oriDescH});
        }
    }
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(star);
    }
}

void HeroStarSkill::OnClick()
{
    ViewStack* stack = ViewStack::getInstance();
    const Engine::GameObject* prefab = hintPrefab.get();
    const Engine::RectTransform* rect = Utility::GameUI::RectOf(this);
    if (stack == nullptr || prefab == nullptr || rect == nullptr) {
        return;
    }
    std::string title;
    std::string desc;
    int star = 0;
    // A real skill wins over a display-only one, which is shown with star 0. With neither, the
    // press opens nothing.
    if (_skill != nullptr) {
        title = _skill->skillName();
        desc = _skill->skillDescription();
        star = _openStar;
    } else if (_vSkill) {
        title = _vSkill->name;
        desc = _vSkill->desc;
    } else {
        return;
    }
    // The callback captures copies of the texts and the star, so it does not rely on this entry.
    stack->CreateHintView(
        [prefab, title, desc, star](Engine::GameObject* hint) {
            Engine::GameObject* content = MainCanvas::GameInstantiate(prefab, hint->transform());
            if (auto* fill = content != nullptr ? content->GetComponent<HintSkill>() : nullptr) {
                fill->Show(title, desc, star);
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(rect));
}

} // namespace Game
