/*
 * Draws one hero-soul reward onto a card. ShowHeroSoul gathers the component's own nodes into a
 * Face and passes it to the static DrawFace, which can therefore also draw a card that is not this
 * component.
 */
#include "screens/economy/shop/ShopBaoxiangResultHero.h"

#include "account/MgrPlayer.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrHero.h"
#include "screens/campaign/hero/HeroStar.h"
#include "screens/economy/common/ScreenNodes.h"

namespace Game {

QV_REGISTER_TYPE(ShopBaoxiangResultHero)

void ShopBaoxiangResultHero::DrawFace(const Face& face, const ExtraDropInstance& reward, bool isNewHero)
{
    const int heroId = reward.paramA;
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(heroId);
    // An unknown hero id leaves the card with whatever it showed before.
    if (tmpl == nullptr) {
        return;
    }
    const PlayerData* owned = MgrPlayer::getInstance()->GetPlayerData(heroId);
    Utility::GameUI::SetSprite(face.imgQuality, "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    Utility::GameUI::SetSprite(face.imgIcon, "MainScene/Hero/player" + std::to_string(heroId));
    if (face.heroStar != nullptr) {
        // A hero the player has a record for shows its current star; without a record the card
        // falls back to the template's starting star.
        face.heroStar->SetStar(owned != nullptr ? owned->star : tmpl->initStar);
    }
    Utility::GameUI::SetText(face.txtName, tmpl->name);
    Utility::GameUI::SetText(face.txtAmount, std::nullopt, reward.paramB);
    ScreenNodes::SetShown(face.imgNew, isNewHero);
}

void ShopBaoxiangResultHero::ShowHeroSoul(const ExtraDropInstance& reward, bool isNewHero)
{
    DrawFace({imgQuality.get(), imgIcon.get(), heroStar.get(), txtName.get(), txtAmount.get(), imgNew.get()}, reward,
        isNewHero);
}

} // namespace Game
