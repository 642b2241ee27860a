#pragma once
// The pieces of a battle scene that stage-end tests share: a roster of heroes with the logic
// clock and the squad controller, and a main canvas for views.
#include "engine/GameObject.h"

class PlayerController;

namespace TestSupport {

// Heroes 1 to heroCount with maxHp each; the squad spawns before the first frame update.
PlayerController* MakeBattleSquad(int heroCount, int maxHp);
// The screen root that views are created under.
Engine::GameObject* MakeMainCanvas();

} // namespace TestSupport
