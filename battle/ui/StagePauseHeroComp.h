#pragma once
// One row of the pause screen: a hero (or the team, id 0) and the run skills that belong to it,
// laid out in a grid that the row's background grows to fit.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/hero/HeroStar.h"

#include <memory>
#include <vector>

namespace Skill {
class Skill;
} // namespace Skill

namespace Game {

class StagePauseHeroComp : public Engine::Component {
    QV_COMPONENT(StagePauseHeroComp, Engine::Component, "Game.StagePauseHeroComp")

public:
    Engine::Ref<Engine::Image> imgQuality;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<HeroStar> heroStar;
    Engine::Ref<Engine::GameObject> skillCompPrefab;
    Engine::Vector2 skillCompSize{100.0f, 100.0f};
    // x: the width for cells; y: the margin above and below them.
    Engine::Vector2 skillCompBoundTop{0.0f, 0.0f};
    Engine::Ref<Engine::RectTransform> nodeSkill;
    Engine::Ref<Engine::Image> imgBg;
    QV_FIELDS(imgQuality, imgIcon, heroStar, skillCompPrefab, skillCompSize, skillCompBoundTop, nodeSkill, imgBg)

    void Show(int heroId, const std::vector<std::shared_ptr<Skill::Skill>>& skills);
};

} // namespace Game
