/*
 * Writes paramB as the count, then uses paramA as the hero id for the template lookup and the
 * portrait path.
 */
#include "battle/result/StageLootItemHeroSoul.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"

namespace Game {

QV_REGISTER_TYPE(StageLootItemHeroSoul)

void StageLootItemHeroSoul::Show(const ExtraDropInstance& inst)
{
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, inst.paramB);
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(inst.paramA);
    // The count is already written by now, so an unknown hero still shows it, with frame, portrait
    // and stars left untouched.
    if (tmpl == nullptr) {
        return;
    }
    Utility::GameUI::SetSprite(imgQuality.get(), "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(inst.paramA));
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(tmpl->initStar);
    }
}

} // namespace Game
