#pragma once
// What the win and lose views do alike: the percentage figure, the new-best mark, the account
// work at their start and the close that goes back to the main scene.
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>

namespace Game {

class GameLevelShower;
class StageLoot;

class StageResultShared {
public:
    // The lock and the overlay line of a view that holds the battle.
    static void OpenView(const std::string& name);
    // (a + (b - a) * r) / 100 from the stage's "WinPercentMin" and "WinPercentMax".
    static void ShowWinPercent(Engine::Graphic* txtCheat);
    static void ShowNewBest(Engine::GameObject* view, Engine::GameObject* ndNewBest, bool isNewBest);
    // "DoGameLevel" scrolls the bar, whose end replays appearState; "DoAppear" fills the loot and
    // lets the view close. beforeScroll runs first on "DoGameLevel".
    static void RegisterEvents(Engine::GameObject* view, GameLevelShower* levelShower, StageLoot* stageLoot,
        const std::string& appearState, bool* isCanClose, std::function<void()> beforeScroll);
    static void CloseView(const std::string& name);
    // A win or lose view is up: the run has completed, nothing may complete it again.
    static bool IsResultViewUp();
};

} // namespace Game
