#pragma once
// What a hero template gives the hero the first time it fights.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "skill/buff/BuffTmplData.h"

#include <vector>

namespace Game {

class PlayerTmpl {
    QV_TYPE_NAME("Game.PlayerTmpl")

public:
    // Created on the hero's buff owner once per run, in order.
    std::vector<Skill::BuffTmplData> bornBuffs;
    QV_JSON(PlayerTmpl, bornBuffs)
};

} // namespace Game
