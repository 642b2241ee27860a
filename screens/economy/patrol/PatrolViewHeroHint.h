#pragma once
// The hint of a patrol hero cell: the hero's patrol star bonuses, the current star's row lit.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/MgrHero.h"

#include <vector>

namespace Game {

class PatrolViewHeroHint : public Engine::Component {
    QV_COMPONENT(PatrolViewHeroHint, Engine::Component, "Game.PatrolViewHeroHint")
    QV_FIELDS(txtName, starInfos)

public:
    struct StarInfo {
        Engine::Ref<Engine::RectTransform> nodeStar;
        Engine::Ref<Engine::RectTransform> nodeStarGray;
        Engine::Ref<Engine::Graphic> txtStarDesc;
        Engine::Ref<Engine::Graphic> txtStarDescGray;
        QV_JSON(StarInfo, nodeStar, nodeStarGray, txtStarDesc, txtStarDescGray)
    };

    Engine::Ref<Engine::Graphic> txtName;
    std::vector<StarInfo> starInfos;

    void Show(const MgrHero::HeroTemplate& tmpl);
};

} // namespace Game
