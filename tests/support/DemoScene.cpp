/*
 * Prepares demo runs without going through the menus. A test either sets the run state and squad
 * directly, or loads the battle scene on a chosen stage with a fixed seed. All of it works on the
 * game's shared singletons, so each call changes state that the rest of the test sees.
 */
#include "support/DemoScene.h"

#include "account/MgrPlayer.h"
#include "battle/mission/MissionManager.h"
#include "battle/stage/RoomScene.h"
#include "engine/Scene.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"

namespace TestSupport {

void StartDemoRoomRun(uint32_t seed)
{
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    run.missionCount = 1;
    run.roomCount = 1;
    run.SetActiveRand(nullptr);
    run.rand->SetRandSeed(seed);
    Mission::MissionManager::getInstance()->Clear();
}

void AddDemoSquad(std::initializer_list<int> heroIds)
{
    PlayerManager& roster = *PlayerManager::getInstance();
    roster.GatherEmptyPlayers();
    Game::MgrPlayer& players = *Game::MgrPlayer::getInstance();
    for (const int id : heroIds) {
        // The hero is opened first because the next line dereferences its player data. False is
        // passed to Create here, where the buff fixture's handmade heroes pass true.
        players.OpenPlayer(Game::MgrPlayer::CreatePlayerData(id));
        roster.AddPlayer(Game::PlayerInfo::Create(*players.GetPlayerData(id), false));
    }
}

void LoadBattleStage(int chapterId, const char* stagePath, uint32_t seed)
{
    Game::GameLogicGlobal& run = *Game::GameLogicGlobal::getInstance();
    // The reset comes before the seeds and the cleared end callback, so it cannot overwrite them.
    run.ResetRunState(chapterId, 0);
    run.initEnd = nullptr;
    run.missionRandSeed = seed;
    run.rand->SetRandSeed(seed);
    // The stage path is a static setting, so it has to be in place before the scene load is
    // requested.
    Game::RoomScene::RoomSceneConfigPath = stagePath;
    Engine::SceneManager::LoadScene("ChapterBattle");
}

Engine::GameObject* HeroBody(int heroId)
{
    for (const auto& ref : PlayerController::getInstance()->activePlayers) {
        // Entries whose body is gone, or that have no controller or record yet, are skipped; the
        // first match wins.
        const Game::PlayerCtrl* body = ref.get() != nullptr ? ref.get()->GetComponent<Game::PlayerCtrl>() : nullptr;
        if (body != nullptr && body->logic.info != nullptr && body->logic.info->tmplId == heroId) {
            return ref.get();
        }
    }
    return nullptr;
}

} // namespace TestSupport
