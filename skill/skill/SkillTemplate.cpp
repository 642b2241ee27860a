#include "skill/skill/SkillTemplate.h"

namespace Skill {

QV_REGISTER_TYPE(SkillTemplate)

} // namespace Skill
