#pragma once
// One place where a hero can be found, in the hero origin popup.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "progression/MgrHeroOrigin.h"

namespace Game {

class HeroSource : public Engine::Component {
    QV_COMPONENT(HeroSource, Engine::Component, "Game.HeroSource")
    QV_FIELDS(imgIcon, txtTitle, txtDesc)

public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtTitle;
    Engine::Ref<Engine::Graphic> txtDesc;

    void Show(const MgrHeroOrigin::HeroSourceTemplate& source);
};

} // namespace Game
