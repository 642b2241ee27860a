#pragma once
// A boss's material swap: a hit restarts its time instead of extending it.
#include "enemy/effect/MaterialReplace.h"

namespace Game {

class HurtBossWhite : public MaterialReplace {
    QV_COMPONENT(HurtBossWhite, MaterialReplace, "Game.HurtBossWhite")
    QV_FIELDS(hasExitTime)

public:
    bool hasExitTime = false;

    void OnHurt(Engine::GameObject* enemy) override;
};

} // namespace Game
