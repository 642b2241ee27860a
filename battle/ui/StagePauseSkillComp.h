#pragma once
// One skill of the pause screen's list: its icon and level; a tap shows its name and description.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Skill {
class Skill;
} // namespace Skill

namespace Game {

class StagePauseSkillComp : public Engine::Component {
    QV_COMPONENT(StagePauseSkillComp, Engine::Component, "Game.StagePauseSkillComp")

public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Graphic> txtLevel;
    QV_FIELDS(imgIcon, txtLevel)

    void ShowSkill(const std::shared_ptr<Skill::Skill>& skill);
    // Bound to the cell's tap.
    void DoHintSkill();

    const Skill::Skill* skill() const { return _skill.get(); }

private:
    std::shared_ptr<Skill::Skill> _skill;
};

} // namespace Game
