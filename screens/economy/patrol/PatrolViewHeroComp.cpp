/*
 * Fills a hero's cell and, on a click, opens a hint about that hero. DoShow stores the template
 * pointer that OnClick later passes on to PatrolViewHeroHint::Show, so a click before the first
 * DoShow does nothing.
 */
#include "screens/economy/patrol/PatrolViewHeroComp.h"

#include "account/MgrPlayer.h"
#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "screens/campaign/hero/HeroStar.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/patrol/PatrolViewHeroHint.h"

namespace Game {

QV_REGISTER_TYPE(PatrolViewHeroComp)
QV_REGISTER_METHODS(PatrolViewHeroComp, OnClick)

void PatrolViewHeroComp::DoShow(const MgrHero::HeroTemplate& tmpl)
{
    // Kept as a pointer, not a copy, so the template has to outlive this cell and the hint
    // callback made from it.
    _heroTmpl = &tmpl;
    Utility::GameUI::SetSprite(imgQuality.get(), "MainScene/Hero/quality" + std::to_string(tmpl.quality));
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(tmpl.id));
    if (HeroStar* stars = heroStar.get()) {
        const PlayerData* owned = MgrPlayer::getInstance()->GetPlayerData(tmpl.id);
        // A hero without player data shows the template's starting stars instead.
        stars->SetStar(owned != nullptr ? owned->star : tmpl.initStar);
    }
}

void PatrolViewHeroComp::OnClick()
{
    ViewStack* stack = ViewStack::getInstance();
    if (stack == nullptr || _heroTmpl == nullptr || hintPrefab.get() == nullptr) {
        return;
    }
    // The callback captures these locals by value, so building the hint does not read this cell's
    // members.
    const MgrHero::HeroTemplate* tmpl = _heroTmpl;
    Engine::Ref<Engine::GameObject> prefab = hintPrefab;
    stack->CreateHintView(
        [tmpl, prefab](Engine::GameObject* hint) -> Engine::GameObject* {
            Engine::GameObject* content = MainCanvas::GameInstantiate(prefab.get(), hint->transform());
            if (auto* h = content->GetComponent<PatrolViewHeroHint>()) {
                h->Show(*tmpl);
            }
            return content;
        },
        ViewStack::ConvertToWorldRect(ScreenNodes::RectOf(this)));
}

} // namespace Game
