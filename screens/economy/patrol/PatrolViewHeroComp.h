#pragma once
// A hero cell of the patrol popup; a click shows the hero's patrol star bonuses.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/hero/HeroStar.h"
#include "engine/ui/Image.h"
#include "progression/MgrHero.h"

namespace Game {



class PatrolViewHeroComp : public Engine::Component {
    QV_COMPONENT(PatrolViewHeroComp, Engine::Component, "Game.PatrolViewHeroComp")
    QV_FIELDS(imgQuality, imgIcon, heroStar, hintPrefab)

public:
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::GameObject> hintPrefab;

    void DoShow(const MgrHero::HeroTemplate& tmpl);
    void OnClick();

    const MgrHero::HeroTemplate* heroTmpl() const { return _heroTmpl; }

private:
    const MgrHero::HeroTemplate* _heroTmpl = nullptr;
};

} // namespace Game
