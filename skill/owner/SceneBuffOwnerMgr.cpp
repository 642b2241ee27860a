/*
 * Registers the scene's set of enemy buff owners as a type.
 */
#include "skill/owner/SceneBuffOwnerMgr.h"

namespace Skill {

QV_REGISTER_TYPE(SceneBuffOwnerMgr)

} // namespace Skill
