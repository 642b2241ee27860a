#pragma once
// The one squad controller of a battle scene, found in the loaded scene on first use. It spawns
// the roster's heroes at the stage start, turns the touch stick into a move direction, keeps
// the circle formation (a centre trailing the lead hero, one slot per hero), holds the counted
// game lock, and is the entry of every hit, heal and kill of a hero.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/GameSingleton.h"
#include "framework/timer/TimerBase.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {
class GlobalMp;
class LogicPet;
class PetCtrl;
} // namespace Game

namespace Skill {
class BuffOwner;
} // namespace Skill

namespace Player {
class PlayerLogic;
} // namespace Player
class PlayerLogic;

class PlayerController : public GameSingleton::SingletonBehaviour<PlayerController> {
    QV_COMPONENT(PlayerController, GameSingleton::SingletonBehaviour<PlayerController>, "PlayerController")

public:
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> uiCanvas;
    // Stick base (moved to where a touch begins) and knob (follows the finger).
    Engine::Ref<Engine::Image> originalTouch;
    Engine::Ref<Engine::Image> currentTouch;
    // Knob travel limit in canvas units.
    float currentTouchMaxRadius = 300.0f;
    // While the mission switch of this number (above 0) holds the lock value, the stick is frozen.
    int lockMoveMissionParam = 0;
    int lockMoveMissionParamValue = 0;
    // Wanted distance between neighbouring heroes on the formation circle.
    float playerPosLen = 1.3f;
    float playerPosDelayMoveTime = 0.3f;
    float playerPosMaxRatio = 1.5f;
    float playerPosMoveAssembleTime = 0.3f;
    float playerPosMoveAssembleSpeed = 0.7f;
    // Per mille run speed bonus while no hero attacks.
    int playerAllRunSpeedUp = 1000;
    int enemyLayer = 0;
    int playerLayer = 0;
    int obstacleLayer = 0;
    // Given to dead heroes; looked up as "Invincible" when 0.
    int invincibleLayer = 0;
    QV_FIELDS(camera, uiCanvas, originalTouch, currentTouch, currentTouchMaxRadius, lockMoveMissionParam,
        lockMoveMissionParamValue, playerPosLen, playerPosDelayMoveTime, playerPosMaxRatio, playerPosMoveAssembleTime,
        playerPosMoveAssembleSpeed, playerAllRunSpeedUp, enemyLayer, playerLayer, obstacleLayer, invincibleLayer)

    // Shared result buffer of overlap queries.
    std::array<Engine::Collider*, 256> colliderTemp{};

    Engine::Ref<Engine::GameObject> assemblePlayer;
    Engine::Vector3 moveDirection{0.0f};
    bool isOnTouching = false;
    bool isMoving = false;
    bool isPreMoving = false;
    bool isAssembleMoving = false;
    // Living heroes of the squad, in join order.
    std::vector<Engine::Ref<Engine::GameObject>> activePlayers;
    float playerMoveLimitDistance = 0.0f;
    float playerMoveRadius = 0.0f;
    Engine::Vector3 playerMoveCenter{0.0f};
    std::vector<Game::LogicPet*> activePets;
    // No hero has a current attack action (refreshed every 0.5 s).
    bool isNoneAttack = true;

    void Awake() override;
    // Squad start-up.
    void Start() override;
    // The stick.
    void Update() override;
    // The centre follow.
    void FixedUpdate() override;
    void OnDestroy() override;

    // Counted: the battle stands still (time scale 0) while any holder keeps it.
    void DoGameLock();
    void DoGameUnlock();
    bool IsGameLocked() const { return _isGameLock; }

    int GetPlayerHurtCount() const { return _playerHurtCount; }
    void ClearPlayerHurtCount() { _playerHurtCount = 0; }
    // The room scene calls it before start-up on a new stage.
    void SetStageBegin() { _isStageBegin = true; }
    bool isStageBegin() const { return _isStageBegin; }

    // The slot position of the hero with that template id; the centre for an id without a slot.
    Engine::Vector3 GetPlayerMoveWish(int playerId) const;
    // Smallest distance from pos to an active hero of the scene's squad; 999999 when there is none.
    static float GetPlayerMinDistance(const Engine::Vector3& pos);
    // A living hero or pet that enemies and traps may hit.
    static bool IsPlayerCanAttack(const Engine::GameObject* obj);

    // A hero joining mid-battle.
    void PlayerJoin(Engine::GameObject* playerObj, bool skipAssemble);
    // Places every hero on its slot.
    void InitPlayerToWish();

    // Hits by damage class: none, long range, near, touch, trap, boss.
    static void OnPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int style);
    static void OnPlayerDamageLong(Engine::GameObject* player, float damage, int accuracy, int style);
    static void OnPlayerDamageNear(Engine::GameObject* player, float damage, int accuracy, int style);
    static void OnPlayerDamageTouch(Engine::GameObject* player, float damage, int accuracy, int style);
    static void OnPlayerDamageTrap(Engine::GameObject* player, float damage, int accuracy, int style);
    static void OnPlayerDamageBoss(Engine::GameObject* player, float damage, int accuracy, int style);
    // The attacking enemy's accuracy buff sets the accuracy.
    static void OnPlayerDamageByEnemyNear(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy);
    static void OnPlayerDamageByEnemyLong(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy);
    static void OnPlayerDamageByEnemyBoss(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy);
    // A living hero heals up to its maximum health.
    static void OnPlayerRecover(Engine::GameObject* player, float recover);
    static void OnPlayerKill(Engine::GameObject* playerObj, float deadDamage, Skill::BuffOwner* deadOwner);
    // The pipeline behind the entries: -1 none, 0 long, 1 near, 2 touch, 3 trap, 4 boss.
    void OnPlayerDamageClass(Engine::GameObject* player, float damage, int accuracy, int isNear);

    // The squad's total HP when the current room was first seen, for the run snapshot.
    int hpActiveRoomId = 0;
    int hpActiveRoomTotal = 0;

private:
    void _spawnSquad();
    void _logSquad(std::string_view what) const;
    void _onSnapshotTimer();
    bool _isStickFrozen() const;
    void _resetStick();
    void _reCaculateAssemblePlayer(bool needMoving = true);
    void _caculatePlayerMoveParam();
    void _onPetDamage(Game::PetCtrl& pet, float damage, int accuracy);
    // The older hero components: a float health, no dodge, resistance or sharing.
    void _onOldPlayerDamage(Engine::GameObject* player, Player::PlayerLogic& old, float damage);
    void _onOldestPlayerDamage(Engine::GameObject* player, PlayerLogic& old, float damage);
    void _onPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int isNear, bool isDmgLink);
    void _onHeroDead(Engine::GameObject* player);
    // The run's hero death count and the small run snapshot.
    static void _countHeroDeath();

    float _caculateAssembleTimeTick = 0.0f;
    // Stick base in canvas units.
    Engine::Vector3 _stickBase{0.0f};
    Engine::Vector3 _oriTouchResetPos{0.0f};
    Engine::Vector3 _curTouchResetPos{0.0f};
    int _playerMoveLastAmount = 0;
    std::vector<Engine::Vector3> _playerMovePosDelta;
    Engine::Vector3 _playerMoveCenterDelta{0.0f};
    float _playerMoveCenterLen = 0.0f;
    std::vector<bool> _tempPlayerUsed;
    float _playerDelayMoveCount = 0.0f;
    float _playerDelayAssembleCount = 0.0f;
    bool _preMoveEnded = false;
    Game::GlobalMp* _gMp = nullptr;
    int _playerHurtCount = 0;
    bool _isGameLock = false;
    int _gameLockRef = 0;
    bool _isStageBegin = false;
    Utility::TimerBase::TimerInfoPtr _snapshotTimer;
};
