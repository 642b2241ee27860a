#pragma once
// The one squad controller of a battle scene, found in the loaded scene on first use. What the
// battle flow needs of it is here: the start of battle logic, the counted game lock, the hurt
// count of the room and the stage-begin flag. Spawning and steering the heroes come with the
// squad.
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

    // Squad start-up: begins battle logic.
    void Start() override;

    // Counted: the battle stands still (time scale 0) while any holder keeps it.
    void DoGameLock();
    void DoGameUnlock();
    bool IsGameLocked() const { return _isGameLock; }

    int GetPlayerHurtCount() const { return _playerHurtCount; }
    void ClearPlayerHurtCount() { _playerHurtCount = 0; }
    // The room scene calls it before start-up on a new stage.
    void SetStageBegin() { _isStageBegin = true; }
    bool isStageBegin() const { return _isStageBegin; }

private:
    int _gameLockRef = 0;
    bool _isGameLock = false;
    int _playerHurtCount = 0;
    bool _isStageBegin = false;
};
