/*
 * Shows paramB as the soul count and uses paramA as the hero id. The count is written before the
 * template lookup, so an unknown hero still shows it, with an error logged.
 */
#include "screens/economy/reward/DropRewardCompHeroSoul.h"

#include "engine/Log.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(DropRewardCompHeroSoul)

void DropRewardCompHeroSoul::_draw(const ExtraDropInstance& drop)
{
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, drop.paramB);
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(drop.paramA);
    if (tmpl == nullptr) {
        Engine::Debug::LogError("HeroTemplate " + std::to_string(drop.paramA) + " not exist");
        return;
    }
    Utility::GameUI::SetSprite(imgQuality.get(), "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(drop.paramA));
    if (HeroStar* stars = heroStar.get()) {
        // Starting stars from the template, whatever the player owns, unlike the patrol hero cell.
        stars->SetStar(tmpl->initStar);
    }
}

} // namespace Game
