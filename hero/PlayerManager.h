#pragma once
// The squad manager: the run's heroes by template id and the skills the squad picked. It lives
// on a persistent object so that the squad carries from stage to stage; every chapter launch
// destroys it and builds it anew.
#include "engine/TypeRegistry.h"
#include "framework/GameSingleton.h"
#include "hero/PlayerInfo.h"

#include <memory>
#include <optional>
#include <vector>

class PlayerManager : public GameSingleton::SingletonBehaviourGlobal<PlayerManager> {
    QV_COMPONENT(PlayerManager, GameSingleton::SingletonBehaviourGlobal<PlayerManager>, "PlayerManager")

public:
    using Players = std::vector<std::shared_ptr<Game::PlayerInfo>>;

    // Gathered from the selected team on first use.
    Players& GetPlayers();
    // One slot per hero id, filled from the selected team; the first owned hero when the team
    // names none.
    void GatherPlayers();
    void GatherEmptyPlayers();
    // Ignored when the hero id lies past the roster.
    void AddPlayer(std::shared_ptr<Game::PlayerInfo> ply);

private:
    std::optional<Players> _players;
};
