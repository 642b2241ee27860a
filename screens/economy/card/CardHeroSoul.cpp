/*
 * Presents souls of one hero as a reward. Awake copies the hero id and the amount from the drop
 * globals and fills the pictures, DoShow writes the texts, and DoTakeResult hands the same pair to
 * the drop manager. An unknown hero id is logged once in Awake, after which the other two do
 * nothing.
 */
#include "screens/economy/card/CardHeroSoul.h"

#include "engine/Log.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/ui/GameUI.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropMgr.h"
#include "progression/MgrHero.h"

namespace Game {

QV_REGISTER_TYPE(CardHeroSoul)

void CardHeroSoul::Awake()
{
    const GameGlobalParam& drop = *GameGlobalParam::getInstance();
    _heroId = drop.ExtraDropParamA;
    _amount = drop.ExtraDropParamB;
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(_heroId);
    _hasTemplate = tmpl != nullptr;
    if (tmpl == nullptr) {
        Engine::Debug::LogError("HeroTemplate " + std::to_string(_heroId) + " not exist");
        return;
    }
    // The frame is picked by quality and the picture by hero id: quality 3 of hero 12 gives
    // quality3 and player12.
    Utility::GameUI::SetSprite(imgQuality.get(), "MainScene/Hero/quality" + std::to_string(tmpl->quality));
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Hero/player" + std::to_string(_heroId));
    // The star row is optional; a card without one still shows the rest.
    if (HeroStar* stars = heroStar.get()) {
        stars->SetStar(tmpl->initStar);
    }
}

void CardHeroSoul::DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt)
{
    const MgrHero::HeroTemplate* tmpl = MgrHero::getInstance()->GetHeroTemplate(_heroId);
    if (tmpl == nullptr) {
        return;
    }
    Utility::GameUI::SetText(txtDesc, tmpl->name);
    Utility::GameUI::SetText(txtAmt, std::nullopt, _amount);
    Engine::Debug::Log("CardHeroSoul shows " + std::to_string(_amount) + " souls of hero " + std::to_string(_heroId));
}

void CardHeroSoul::DoTakeResult()
{
    if (_hasTemplate) {
        ExtraDropMgr::DoGameDrop(ExtraDropInstance::Tp_HeroSoul, _heroId, _amount, 0);
    }
}

} // namespace Game
