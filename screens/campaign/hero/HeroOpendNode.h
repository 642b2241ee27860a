#pragma once
// The tile of an owned hero in the hero list: quality, icon, stars and the souls towards the
// next star; a press opens the hero detail.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "guide/IGuideTargetCondition.h"
#include "guide/dot/UIDotParam.h"
#include "screens/campaign/hero/HeroStar.h"

namespace Game {

class HeroOpendNode : public Engine::Component, public IGuideTargetCondition {
    QV_COMPONENT(HeroOpendNode, Engine::Component, "Game.HeroOpendNode")
    QV_FIELDS(imgQuality, imgIcon, heroStar, pgSoul, txtSoul, openView, dotParam)

public:
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::Slider> pgSoul;
    Engine::Ref<Engine::Graphic> txtSoul;
    // The hero detail's template.
    Engine::Ref<Engine::GameObject> openView;
    UIDotParam dotParam;

    void ShowHero(int heroId);
    void HideHero();
    // From the tile's top to the bottom of its soul bar.
    float GetHeight() const;
    void OnClick();
    // The guide's choice among hero tiles: its hero, or a hero wearing equipment.
    bool CheckCondition(const GuideTarget::ActiveCondition& cond) override;

    int heroId() const { return _heroId; }

    // The soul bar towards a need; `reached` draws it full in the reached colour; with no need
    // left (need 0) it reads "MAX".
    static void ShowSoulBar(Engine::Slider* bar, Engine::Graphic* text, int souls, int need, bool maxed);
    // Quality frame and icon of a hero.
    static void ShowHeroLook(Engine::Image* imgQuality, Engine::Image* imgIcon, int heroId);
    // Distance from the top of `tile` to the bottom of `node`, both under the tile.
    static float HeightTo(const Engine::Component* tile, const Engine::Component* node);

private:
    int _heroId = 0;
};

} // namespace Game
