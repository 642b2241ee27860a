#pragma once
// The per-hero bundle through which attacks, movement and pets reach a hero in battle.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/PlayerEvent.h"
#include "hero/body/PlayerTmpl.h"
#include "hero/roster/PlayerInfo.h"

#include <memory>

class PlayerRun;

namespace Game {

class LogicPlayer {
    QV_TYPE_NAME("Game.LogicPlayer")

public:
    PlayerTmpl tmpl;
    // Set by the squad start-up.
    std::shared_ptr<PlayerInfo> info;
    PlayerEvent events;
    PlayerRun* runCtrl = nullptr;
    LogicPlayerAttack attackCtrl;

    bool IsPlayerDead() const { return info == nullptr || info->IsPlayerDead(); }

    // Only the template part comes from the hero object's data.
    QV_JSON(LogicPlayer, tmpl)
};

} // namespace Game
