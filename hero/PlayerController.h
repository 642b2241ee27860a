#pragma once
// The one squad controller of a battle scene, found in the loaded scene on first use.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "framework/core/GameSingleton.h"

#include <vector>

class PlayerController : public GameSingleton::SingletonBehaviour<PlayerController> {
    QV_COMPONENT(PlayerController, GameSingleton::SingletonBehaviour<PlayerController>, "PlayerController")

public:
    // While the mission switch of this number (above 0) holds the lock value, the stick is frozen.
    int lockMoveMissionParam = 0;
    int lockMoveMissionParamValue = 0;
    QV_FIELDS(lockMoveMissionParam, lockMoveMissionParamValue)

    // Living heroes of the squad, in join order.
    std::vector<Engine::Ref<Engine::GameObject>> activePlayers;
};
