/*
 * Opens the hero origin popup and fills it with one HeroSource entry per source. Open goes from
 * hero id to template to origin id, and Show stacks the entries downwards and stretches the
 * background by their total height. Open and DoClose address the popup by the same ViewName.
 */
#include "screens/campaign/hero/HeroOrigin.h"

#include "screens/campaign/hero/HeroSource.h"

#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrHero.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(HeroOrigin)
QV_REGISTER_METHODS(HeroOrigin, DoClose)

void HeroOrigin::Open(const Engine::GameObject* prefab, int heroId)
{
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    // Checked before opening, so an unknown hero does not bring up an empty popup.
    if (tmpl == nullptr) {
        return;
    }
    if (HeroOrigin* origin = ViewStack::OpenStackPopup<HeroOrigin>(ViewName, prefab)) {
        origin->Show(tmpl->originId);
    }
}

void HeroOrigin::Show(int originId)
{
    const MgrHeroOrigin::HeroOriginTemplate* origin = MgrHeroOrigin::getInstance()->GetHeroOriginTemplate(originId);
    if (origin == nullptr) {
        return;
    }
    Utility::GameUI::SetText(txtDesc.get(), origin->desc);
    float s = 0.0f;
    for (const MgrHeroOrigin::HeroSourceTemplate* source : origin->sourceTmpls) {
        Engine::GameObject* obj = source != nullptr && heroSourcePrefab.get() != nullptr
            ? MainCanvas::GameInstantiate(heroSourcePrefab.get(), heroSourceNode.get())
            : nullptr;
        HeroSource* entry = obj != nullptr ? obj->GetComponent<HeroSource>() : nullptr;
        if (entry == nullptr) {
            // A skipped source adds nothing to s, so the next entry closes up without a gap.
            continue;
        }
        entry->Show(*source);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(entry->transform())) {
            const float h = rect->rect().height;
            // Puts the entry's top edge at -s, given a centred pivot and a top anchor. Heights 100
            // and 80 give y -50 and -140, and s ends at 180.
            rect->SetAnchoredPosition({0.0f, -h / 2.0f - s});
            s += h;
        }
    }
    if (auto* bg = imgBg.get() != nullptr ? dynamic_cast<Engine::RectTransform*>(imgBg->transform()) : nullptr) {
        // Adds to the current height, so Show expects a popup still at its template size.
        bg->SetSizeDelta({bg->sizeDelta().x, bg->sizeDelta().y + s});
    }
}

void HeroOrigin::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
