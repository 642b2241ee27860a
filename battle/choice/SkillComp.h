#pragma once
// A plain skill display: icon and name.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Skill {
class Skill;
}

namespace Game {

class SkillComp : public Engine::Component {
    QV_COMPONENT(SkillComp, Engine::Component, "Game.SkillComp")
    QV_FIELDS(skillName, skillIcon)

public:
    Engine::Ref<Engine::Graphic> skillName;
    Engine::Ref<Engine::Image> skillIcon;
    std::shared_ptr<Skill::Skill> showSkill;

    void ShowSkill(const std::shared_ptr<Skill::Skill>& skill);

    // Icon "SkillUI/jineng0" + the icon number; the name key as the text's format.
    static void ShowSkillDisplay(const Skill::Skill& skill, Engine::Image* icon, Engine::Graphic* name);
};

} // namespace Game
