#pragma once
// A scene marker kept so that scenes naming it still load; it carries nothing and does nothing.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Skill {

class SkillRandom : public Engine::Component {
    QV_COMPONENT(SkillRandom, Engine::Component, "Skill.SkillRandom")
};

} // namespace Skill
