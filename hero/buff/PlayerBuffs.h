#pragma once
// A hero's buff owner, held by its battle record and so kept from stage to stage while the hero's
// object is rebuilt. For now the general owner; the attack-action filter and the skill bookkeeping
// come with the heroes.
#include "engine/TypeName.h"
#include "skill/owner/BuffOwner.h"

namespace Game {

class PlayerBuffs : public Skill::BuffOwner {
    QV_TYPE_NAME("Game.PlayerBuffs")
};

} // namespace Game
