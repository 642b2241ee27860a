#pragma once
// What the new-hero and revive screens share: shown only while triggered, opened for one hero
// id, handed over by a show call or taken from the joining hero's awake parameter when their own
// conditions hold.
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"

namespace Game {

class JoinScreen : public MissionObject {
    QV_COMPONENT(JoinScreen, MissionObject, "Game.JoinScreen")

public:
    JoinScreen();

    bool IsConditionMatch() override;

    int showPlayerId() const { return _showPlayerId; }

protected:
    // Ignored while a hero is shown.
    void _show(int heroId);

    int _showPlayerId = 0;
};

} // namespace Game
