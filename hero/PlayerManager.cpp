/*
 * Keeps the squad as one slot per hero id, with hero N at index N - 1 and null for a hero who is
 * not in it. The slots are built on first access, or earlier by either gather method, and each
 * gather replaces the whole list.
 */
#include "hero/PlayerManager.h"

#include "account/MgrPlayer.h"
#include "progression/MgrHero.h"

QV_REGISTER_TYPE(PlayerManager)

PlayerManager::Players& PlayerManager::GetPlayers()
{
    if (!_players) {
        GatherPlayers();
    }
    return *_players;
}

void PlayerManager::GatherPlayers()
{
    const int32_t heroIdMax = Game::MgrHero::getInstance()->heroIdMax();
    Game::MgrPlayer* roster = Game::MgrPlayer::getInstance();
    Players players(static_cast<size_t>(std::max(0, heroIdMax)));
    bool placed = false;
    for (const int32_t heroId : roster->GetSelectHeroIds()) {
        if (heroId <= 0 || heroId > heroIdMax) {
            continue;
        }
        if (const Game::PlayerData* data = roster->GetPlayerData(heroId)) {
            players[static_cast<size_t>(heroId) - 1] = Game::PlayerInfo::Create(*data, false);
            placed = true;
        }
    }
    // Runs only when no selected hero had data, and stops at the first id that has some.
    for (int32_t heroId = 1; !placed && heroId <= heroIdMax; ++heroId) {
        if (const Game::PlayerData* data = roster->GetPlayerData(heroId)) {
            players[static_cast<size_t>(heroId) - 1] = Game::PlayerInfo::Create(*data, false);
            placed = true;
        }
    }
    _players = std::move(players);
}

void PlayerManager::GatherEmptyPlayers()
{
    // Setting the list, even with null slots, keeps GetPlayers from gathering the selected team
    // later.
    _players = Players(static_cast<size_t>(std::max(0, Game::MgrHero::getInstance()->heroIdMax())));
}

void PlayerManager::AddPlayer(std::shared_ptr<Game::PlayerInfo> ply)
{
    Players& players = GetPlayers();
    if (ply == nullptr || ply->tmplId < 1 || static_cast<size_t>(ply->tmplId) > players.size()) {
        return;
    }
    // std::move is only a cast here, so tmplId can still be read for the index; an earlier hero in
    // the slot is replaced.
    players[static_cast<size_t>(ply->tmplId) - 1] = std::move(ply);
}
