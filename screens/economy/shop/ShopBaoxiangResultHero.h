#pragma once
// A hero card of the chest opening's summary: the hero's quality, picture, star, name and the
// souls the chest gave.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "screens/campaign/hero/HeroStar.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/ExtraDropInstance.h"

namespace Game {



class ShopBaoxiangResultHero : public Engine::Component {
    QV_COMPONENT(ShopBaoxiangResultHero, Engine::Component, "Game.ShopBaoxiangResultHero")
    QV_FIELDS(imgQuality, imgIcon, heroStar, txtName, txtAmount, imgNew)

public:
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtAmount;
    Engine::Ref<Engine::Image> imgNew;

    struct Face {
        Engine::Image* imgQuality = nullptr;
        Engine::Image* imgIcon = nullptr;
        HeroStar* heroStar = nullptr;
        Engine::Graphic* txtName = nullptr;
        Engine::Graphic* txtAmount = nullptr;
        Engine::Image* imgNew = nullptr;
    };
    // A hero-soul reward {hero paramA, souls paramB} on a card; the chest card and the summary
    // cards look alike.
    static void DrawFace(const Face& face, const ExtraDropInstance& reward, bool isNewHero);

    void ShowHeroSoul(const ExtraDropInstance& reward, bool isNewHero);
};

} // namespace Game
