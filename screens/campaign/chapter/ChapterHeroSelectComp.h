#pragma once
// One hero tile of the hero-selection popup: a squad slot or a tile of the owned-hero list.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/hero/HeroStar.h"

#include <functional>

namespace Game {

class ChapterHeroSelectComp : public Engine::Component {
    QV_COMPONENT(ChapterHeroSelectComp, Engine::Component, "Game.ChapterHeroSelectComp")
    QV_FIELDS(imgQuality, imgIcon, heroStar, ndSelect)

public:
    using ClickFunc = std::function<void(int heroId, bool isSelect)>;

    // The tile's visible root: hidden for an empty tile.
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::RectTransform> ndSelect;

    // Hero 0 is an empty tile.
    void Show(int heroId, bool isSelect, ClickFunc clickFunc);
    void OnClick();

    int heroId() const { return _heroId; }
    bool isSelect() const { return _isSelect; }

private:
    int _heroId = 0;
    bool _isSelect = false;
    ClickFunc _clickFunc;
};

} // namespace Game
