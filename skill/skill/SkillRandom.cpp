#include "skill/skill/SkillRandom.h"

namespace Skill {

QV_REGISTER_TYPE(SkillRandom)

} // namespace Skill
