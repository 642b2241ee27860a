/*
 * Builds scene objects for tests to start from: a squad of heroes in the shared roster with its
 * logic and controller components, and a main canvas.
 */
#include "support/BattleSquad.h"

#include "account/PlayerData.h"
#include "battle/logic/LogicMgrClient.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/MainCanvas.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

namespace TestSupport {

PlayerController* MakeBattleSquad(int heroCount, int maxHp)
{
    PlayerManager& roster = *PlayerManager::getInstance();
    roster.GatherEmptyPlayers();
    for (int id = 1; id <= heroCount; ++id) {
        Game::PlayerData data;
        data.tmplId = id;
        data.maxHp = maxHp;
        roster.AddPlayer(Game::PlayerInfo::Create(data, true));
    }
    // The roster is filled before these components are added, so whatever they read from it at
    // creation is the full squad.
    Engine::GameObject::Create("Logic")->AddComponent<Game::LogicMgrClient>();
    return Engine::GameObject::Create("Squad")->AddComponent<PlayerController>();
}

Engine::GameObject* MakeMainCanvas()
{
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Game::MainCanvas>();
    return canvas;
}

} // namespace TestSupport
