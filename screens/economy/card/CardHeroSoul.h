#pragma once
// The face of hero souls: the hero's quality frame, picture and starting stars, its name and
// the amount.
#include "screens/economy/card/ICardRandResult.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "screens/campaign/hero/HeroStar.h"

namespace Game {

class CardHeroSoul : public ICardRandResult {
    QV_COMPONENT(CardHeroSoul, ICardRandResult, "Game.CardHeroSoul")
    QV_FIELDS(imgQuality, imgIcon, heroStar)

public:
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;

    void Awake() override;
    void DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt) override;
    // Nothing without its hero template: the card stays empty.
    void DoTakeResult() override;

private:
    int _heroId = 0;
    int _amount = 0;
    bool _hasTemplate = false;
};

} // namespace Game
