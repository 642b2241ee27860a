/*
 * Runs the hero squad of a battle scene: spawns the living heroes, reads the first touch as a
 * stick, and keeps the heroes' slots on a circle around a moving centre. Update turns the touch
 * into a direction and phase flags; FixedUpdate reads those flags to drag the centre along behind
 * the lead hero. The slots are stored as offsets from the centre, so a wished position is the
 * centre plus the hero's offset, and the offsets are worked out again when the lead is picked
 * anew. Start has to size the offset tables before the first placing, and the game lock freezes
 * both time and the stick.
 */
#include "hero/squad/PlayerController.h"

#include "hero/squad/SquadLookup.h"

#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionManager.h"
#include "battle/ui/GlobalMp.h"
#include "battle/result/StagePlayerHurt.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/LogLine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/pathfinding/AvoidanceAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/run/GameRandom.h"
#include "hero/attack/LogicPlayerAttack.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/pet/PetCtrl.h"
#include "hero/buff/PlayerBuffs.h"
#include "hero/move/PlayerRun.h"
#include "hero/older/PlayerLogic.h"
#include "hero/older/player/PlayerLogic.h"
#include "hero/roster/PlayerManager.h"
#include "progression/MgrChapter.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

QV_REGISTER_TYPE(PlayerController)

using Engine::Vector3;
using SquadLookup::CtrlOf;
using SquadLookup::InfoOf;

namespace {

void PlaceImage(Engine::Image* image, const Vector3& local)
{
    if (image != nullptr) {
        image->transform()->SetLocalPosition(local);
    }
}

void ShowImage(Engine::Image* image, bool shown)
{
    if (image != nullptr) {
        image->gameObject()->SetActive(shown);
    }
}

} // namespace

void PlayerController::Awake()
{
    // A layer set in the scene wins over the lookup. A negative lookup result is raised to 0.
    if (invincibleLayer == 0) {
        invincibleLayer = std::max(0, Engine::LayerMask::NameToLayer("Invincible"));
    }
}

void PlayerController::Start()
{
    _spawnSquad();
    // The heroes were spawned at this same point, so the formation starts from the controller's
    // place.
    playerMoveCenter = transform()->position();
    // The rest places are read before any touch has moved the images; _resetStick puts them back
    // there.
    if (Engine::Image* base = originalTouch.get()) {
        _oriTouchResetPos = base->transform()->localPosition();
    }
    if (Engine::Image* knob = currentTouch.get()) {
        _curTouchResetPos = knob->transform()->localPosition();
    }
    _stickBase = _oriTouchResetPos;
    const int heroIdMax = std::max(0, Game::MgrHero::getInstance()->heroIdMax());
    // Both tables are indexed by template id minus 1, so they are sized by the highest hero id,
    // not by the squad. This must come before InitPlayerToWish: an id beyond the table gets no
    // slot, and its hero would be sent to the centre.
    _playerMovePosDelta.assign(static_cast<size_t>(heroIdMax), Vector3(0.0f));
    _tempPlayerUsed.assign(static_cast<size_t>(heroIdMax), false);
    InitPlayerToWish();
    _logSquad("squad of " + std::to_string(activePlayers.size()) + " spawned");
    _gMp = Engine::FindObjectOfType<Game::GlobalMp>();
    Game::LogicMgr::getInstance()->DoLogicBegan();

    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    _snapshotTimer = g.timer.AddConstTimer(g.timeCount, 5000, [this](int) {
        _onSnapshotTimer();
        return true;
    }, true);

    // Goes over the whole roster, not activePlayers, so the buffs of a hero that was not spawned
    // are triggered too.
    if (_isStageBegin) {
        for (const auto& info : PlayerManager::getInstance()->GetPlayers()) {
            if (info != nullptr && info->buffs != nullptr) {
                info->buffs->CaculateTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_StageBegin, info->buffs.get(), 0);
            }
        }
    }
}

void PlayerController::OnDestroy()
{
    // The timer belongs to the global logic object and its callback holds this controller's
    // pointer, so it has to be removed before the controller is gone.
    if (_snapshotTimer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_snapshotTimer);
        _snapshotTimer = nullptr;
    }
}

void PlayerController::_logSquad(std::string_view what) const
{
    // Built in the log's kept buffer: the stick is released in battle frames.
    Engine::LogLine line;
    const auto place = [&line](const Vector3& v) {
        line.Format("(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.z));
    };
    line << "PlayerController " << what << ", centre ";
    place(playerMoveCenter);
    for (const auto& p : activePlayers) {
        if (const Game::PlayerInfo* info = InfoOf(p.get())) {
            line << ", player" << info->tmplId << ' ';
            place(p->transform()->position());
        }
    }
    line.Log();
}

void PlayerController::_spawnSquad()
{
    for (const auto& info : PlayerManager::getInstance()->GetPlayers()) {
        if (info == nullptr) {
            continue;
        }
        // Comes before the death check, so the buffs of a dead hero are detached as well although
        // no body is spawned for it.
        if (info->buffs != nullptr) {
            info->buffs->Dettach();
        }
        if (info->IsPlayerDead()) {
            continue;
        }
        const std::string path = "player" + std::to_string(info->tmplId);
        const Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(path);
        if (tmpl == nullptr) {
            Engine::Debug::LogWarning("PlayerController no hero template " + path);
            continue;
        }
        Engine::GameObject* hero = Engine::Instantiate(tmpl, transform()->position(), transform()->rotation());
        activePlayers.emplace_back(hero);
        if (Game::PlayerCtrl* ctrl = hero->GetComponent<Game::PlayerCtrl>()) {
            // The roster info has to be in place before Initialize runs.
            ctrl->logic.info = info;
            ctrl->Initialize();
        }
        // The first spawned hero leads for the moment; InitPlayerToWish picks again by direction.
        if (assemblePlayer.get() == nullptr) {
            assemblePlayer = hero;
        }
    }
}

void PlayerController::_onSnapshotTimer()
{
    int total = 0;
    for (const auto& info : PlayerManager::getInstance()->GetPlayers()) {
        if (info != nullptr) {
            // Added in 64 bits and clamped at each step, so the sum cannot overflow: 2147483000
            // plus 1000 stays at 2147483647.
            total = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(total) + info->hp, INT32_MIN, INT32_MAX));
        }
    }
    const Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    // The first tick in a new room takes the current total as the mark, so the check below passes
    // on that tick. Later ticks save only while the total is not above the mark: with a mark of
    // 500, a total of 480 is saved and 520 is not.
    if (g.roomCount != hpActiveRoomId) {
        hpActiveRoomId = g.roomCount;
        hpActiveRoomTotal = total;
    }
    if (hpActiveRoomTotal >= total) {
        Game::MgrChapter::SaveChapterPauseTinyData();
    }
}

Vector3 PlayerController::GetPlayerMoveWish(int playerId) const
{
    // Ids count from 1. With a table of 10, id 10 reads index 9, while 0 and 11 get the centre.
    if (playerId < 1 || static_cast<size_t>(playerId) > _playerMovePosDelta.size()) {
        return playerMoveCenter;
    }
    return playerMoveCenter + _playerMovePosDelta[static_cast<size_t>(playerId - 1)];
}

float PlayerController::GetPlayerMinDistance(const Vector3& pos)
{
    float best = 999999.0f;
    if (const PlayerController* squad = getInstance()) {
        for (const auto& p : squad->activePlayers) {
            if (const Engine::GameObject* hero = p.get()) {
                best = std::min(best, Engine::Math::Distance(pos, hero->transform()->position()));
            }
        }
    }
    return best;
}

// The first component found decides alone: a dead hero of one kind returns false without the later
// kinds being asked.
bool PlayerController::IsPlayerCanAttack(const Engine::GameObject* obj)
{
    if (obj == nullptr) {
        return false;
    }
    if (Player::PlayerLogic* old = obj->GetComponent<Player::PlayerLogic>()) {
        return old->isInitialized && old->info.IsAlive();
    }
    if (const Game::PlayerInfo* info = InfoOf(obj)) {
        return info->hp > 0;
    }
    if (const Game::PetCtrl* pet = obj->GetComponent<Game::PetCtrl>()) {
        // A pet in the air is not in play until it lands.
        return pet->logic.info.initialized && pet->logic.info.hp > 0;
    }
    if (PlayerLogic* oldest = obj->GetComponent<PlayerLogic>()) {
        return oldest->info.IsAlive();
    }
    return false;
}

// Works out the formation as if the squad were walking forward, then sets each hero straight onto
// its slot.
void PlayerController::InitPlayerToWish()
{
    for (const auto& p : activePlayers) {
        if (Engine::GameObject* hero = p.get()) {
            const float r1 = Engine::Random::value();
            const float r2 = Engine::Random::value();
            // The heroes share one spawn point, which is also the centre at the start. A random
            // shift of up to 0.01 on x and z gives them distinct places, so that there are
            // directions between them and from the centre to the lead.
            hero->transform()->SetPosition(hero->transform()->position() + Vector3(r1 * 0.01f, 0.0f, r2 * 0.01f));
        }
    }
    // The lead pick returns early unless the squad is moving in some direction, so both are set
    // for this one call and isMoving is cleared after it.
    isMoving = true;
    moveDirection = Vector3(0.0f, 0.0f, 1.0f);
    // At the first call the radius is still 0, so the centre is drawn onto the lead before the
    // slots are laid around it.
    _playerMoveCenterLen = playerMoveRadius;
    _reCaculateAssemblePlayer();
    isMoving = false;
    for (const auto& p : activePlayers) {
        Engine::GameObject* hero = p.get();
        const Game::PlayerInfo* info = InfoOf(hero);
        if (info == nullptr) {
            continue;
        }
        Vector3 target = GetPlayerMoveWish(info->tmplId);
        const Vector3 from = hero->transform()->position();
        Vector3 flat = target - from;
        flat.y = 0.0f;
        // A hero with an avoidance agent is not put through a wall: it stops short of it.
        if (const auto* agent = hero->GetComponent<Engine::AvoidanceAgent>(); agent != nullptr && flat != Vector3(0.0f)) {
            Engine::RaycastHit hit;
            const float len = Engine::Math::Magnitude(flat);
            // The ray starts at half the agent's height and is only as long as the way to the
            // slot, so a wall behind the slot does not count.
            if (Engine::Physics::Raycast(from + Vector3(0.0f, agent->height * 0.5f, 0.0f), flat, hit, len, obstacleLayer)) {
                // At the slot's height, not the ray's.
                const float y = target.y;
                // Backing off by the agent's radius keeps its body, not just its middle, in front
                // of the wall.
                target = hit.point - Engine::Math::Normalize(flat) * agent->radius;
                target.y = y;
            }
        }
        hero->transform()->SetPosition(target);
    }
}

void PlayerController::PlayerJoin(Engine::GameObject* playerObj, bool skipAssemble)
{
    if (playerObj == nullptr) {
        return;
    }
    activePlayers.emplace_back(playerObj);
    if (skipAssemble) {
        return;
    }
    // Points from the newcomer to the centre, so the lead pick favours a hero on the far side and
    // the circle opens toward the newcomer.
    moveDirection = playerMoveCenter - playerObj->transform()->position();
    // Passes false because a hero may join while the squad stands still.
    _reCaculateAssemblePlayer(false);
    if (const Engine::GameObject* lead = assemblePlayer.get()) {
        // Puts the centre behind the lead, against the move direction. The slots were laid around
        // the previous centre, so they are worked out once more.
        playerMoveCenter = lead->transform()->position() - Engine::Math::Normalize(moveDirection) * _playerMoveCenterLen;
        _caculatePlayerMoveParam();
    }
    for (const auto& p : activePlayers) {
        if (Engine::GameObject* hero = p.get()) {
            if (PlayerRun* run = hero->GetComponent<PlayerRun>()) {
                run->DoInitAssemble();
            }
        }
    }
}

// Picks as lead the hero furthest along the move direction, in one pass over the squad, then lays
// the slots anew around it.
void PlayerController::_reCaculateAssemblePlayer(bool needMoving)
{
    if (needMoving && (!isMoving || moveDirection == Vector3(0.0f))) {
        return;
    }
    const Engine::Quaternion along = Engine::Math::LookRotation(moveDirection);
    Engine::GameObject* pick = nullptr;
    for (const auto& p : activePlayers) {
        Engine::GameObject* hero = p.get();
        if (hero == nullptr) {
            continue;
        }
        // A hero still running to its first place cannot lead. If that leaves nobody, the lead
        // becomes null and FixedUpdate lets the centre rest.
        if (const PlayerRun* run = hero->GetComponent<PlayerRun>(); run != nullptr && run->onInitAssemble) {
            continue;
        }
        if (pick == nullptr) {
            pick = hero;
            continue;
        }
        // A candidate replaces the pick when the way from pick to candidate is less than 90
        // degrees off the move direction, meaning it stands ahead. Moving along +z with the pick
        // at z 2, a hero at z 3 on the same x gives 0 degrees and takes over; one at z 1 gives 180
        // and does not.
        const Vector3 toCandidate = hero->transform()->position() - pick->transform()->position();
        if (Engine::Math::Angle(along, Engine::Math::LookRotation(toCandidate)) < 90.0f) {
            pick = hero;
        }
    }
    assemblePlayer = pick;
    if (pick != nullptr) {
        _caculatePlayerMoveParam();
    }
}

void PlayerController::_caculatePlayerMoveParam()
{
    const Engine::GameObject* lead = assemblePlayer.get();
    if (lead == nullptr) {
        return;
    }
    const int n = static_cast<int>(activePlayers.size());
    // The radius depends on the squad size, so it is renewed only when that changes. Neighbours on
    // a circle of n heroes are 2 * r * sin(pi / n) apart; solving for r with the default 1.3 and 4
    // heroes gives 0.65 / 0.707, about 0.92, and a limit distance of about 2.76. A single hero
    // skips the division, since sin(pi) is practically 0.
    if (n != _playerMoveLastAmount) {
        _playerMoveLastAmount = n;
        float radius = playerPosLen * 0.5f;
        if (n > 1) {
            radius /= std::sin(std::numbers::pi_v<float> / static_cast<float>(n));
        }
        playerMoveRadius = radius;
        playerMoveLimitDistance = 2.0f * radius * playerPosMaxRatio;
    }
    const Vector3 leadPos = lead->transform()->position();
    const Vector3 d = leadPos - playerMoveCenter;
    // Works like a leash: the centre moves only when the lead is further off than the allowed
    // length, and then just far enough along the line between them. At a distance of 1.5 and a
    // length of 0.92 it moves 0.58.
    if (Engine::Math::Magnitude(d) > _playerMoveCenterLen) {
        playerMoveCenter = leadPos - Engine::Math::Normalize(d) * _playerMoveCenterLen;
    }
    _playerMoveCenterDelta = playerMoveCenter - leadPos;
    std::fill(_tempPlayerUsed.begin(), _tempPlayerUsed.end(), false);

    // Gives -1 for an object without hero info or with an id outside the tables, so callers skip
    // it instead of indexing out of range.
    auto slotOf = [this](const Engine::GameObject* hero) -> int {
        const Game::PlayerInfo* info = InfoOf(hero);
        if (info == nullptr || info->tmplId < 1 || static_cast<size_t>(info->tmplId) > _playerMovePosDelta.size()) {
            return -1;
        }
        return info->tmplId - 1;
    };
    // The lead's offset points from the centre toward it (along d, which the centre move keeps).
    if (const int slot = slotOf(lead); slot >= 0) {
        _playerMovePosDelta[static_cast<size_t>(slot)] = Engine::Math::Normalize(d) * playerMoveRadius;
        _tempPlayerUsed[static_cast<size_t>(slot)] = true;
    }
    // The other points lie at equal turns from the lead's, 120 and 240 degrees for three heroes;
    // whole-number division makes it 51 and 102 for seven. Each point goes to the nearest hero not
    // yet placed, so an earlier point has first choice and no hero gets two. Squared distances are
    // enough for comparing.
    for (int k = 1; k < n; ++k) {
        const int angle = (k * 360) / n;
        const Vector3 offset = Engine::Math::Normalize(Engine::Math::Rotate(Engine::Math::Euler(0.0f, static_cast<float>(angle), 0.0f), d)) *
            playerMoveRadius;
        const Vector3 point = playerMoveCenter + offset;
        int best = -1;
        float bestDist = 0.0f;
        for (const auto& p : activePlayers) {
            const int slot = slotOf(p.get());
            if (slot < 0 || _tempPlayerUsed[static_cast<size_t>(slot)]) {
                continue;
            }
            const float dist = Engine::Math::SqrMagnitude(p->transform()->position() - point);
            if (best < 0 || dist < bestDist) {
                best = slot;
                bestDist = dist;
            }
        }
        if (best >= 0) {
            _playerMovePosDelta[static_cast<size_t>(best)] = offset;
            _tempPlayerUsed[static_cast<size_t>(best)] = true;
        }
    }
}

bool PlayerController::_isStickFrozen() const
{
    if (_isGameLock) {
        return true;
    }
    return lockMoveMissionParam >= 1 &&
        Mission::MissionManager::getInstance()->GetMissionParam(lockMoveMissionParam) == lockMoveMissionParamValue;
}

void PlayerController::_resetStick()
{
    _stickBase = _oriTouchResetPos;
    PlaceImage(originalTouch.get(), _oriTouchResetPos);
    PlaceImage(currentTouch.get(), _curTouchResetPos);
}

void PlayerController::Update()
{
    bool touchDown = false;
    Vector3 t(0.0f);
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        // An ended or cancelled touch counts as lifted, so the release is handled in the very
        // frame that reports it.
        touchDown = touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
        const int w = Engine::Screen::width();
        const int h = Engine::Screen::height();
        float cw = static_cast<float>(w);
        float ch = static_cast<float>(h);
        if (const Engine::Canvas* canvas = uiCanvas.get()) {
            if (const auto* rt = dynamic_cast<const Engine::RectTransform*>(canvas->transform())) {
                cw = rt->rect().width;
                ch = rt->rect().height;
            }
        }
        // Moves the origin to the screen's middle and scales pixels to canvas units. On a screen
        // 1080 wide with a canvas 720 wide, x 810 becomes (810 - 540) * 720 / 1080 = 180. Without
        // a canvas the scale is 1, and the max keeps the divisor above 0.
        t.x = (touch.position.x - static_cast<float>(w / 2)) * (cw / static_cast<float>(std::max(w, 1)));
        t.y = (touch.position.y - static_cast<float>(h / 2)) * (ch / static_cast<float>(std::max(h, 1)));
    }

    if (_isStickFrozen()) {
        // A freeze in mid-touch drops the stick without the MP use of a real release. If the
        // finger is still down when the freeze ends, a new stick begins under it.
        if (isOnTouching) {
            isOnTouching = false;
            isMoving = false;
            _resetStick();
        }
        return;
    }
    if (!isOnTouching) {
        if (touchDown) {
            // This frame only sets the base; a direction can come from the next frame on.
            isOnTouching = true;
            _stickBase = t;
            PlaceImage(originalTouch.get(), t);
            PlaceImage(currentTouch.get(), t);
        }
        return;
    }
    if (!touchDown) {
        isOnTouching = false;
        isMoving = false;
        _resetStick();
        if (_gMp != nullptr) {
            _gMp->TryUseMp();
        }
        _logSquad("stick released");
        return;
    }

    const Vector3 fromBase = t - _stickBase;
    const float len = Engine::Math::Magnitude(fromBase);
    // Only the drawn knob is held to the limit; the direction and the dead zone use the full
    // finger offset.
    PlaceImage(currentTouch.get(),
        len < currentTouchMaxRadius ? t : _stickBase + Engine::Math::Normalize(fromBase) * currentTouchMaxRadius);
    Vector3 world = fromBase;
    // Both points lie on the near plane and only their difference is used, so the camera's
    // position cancels out and the direction turns with its view. The length does not matter, as
    // the result is normalised.
    if (const Engine::Camera* cam = camera.get()) {
        const float nearClip = cam->nearClipPlane;
        world = cam->ScreenToWorldPoint(Vector3(t.x, t.y, nearClip)) -
            cam->ScreenToWorldPoint(Vector3(_stickBase.x, _stickBase.y, nearClip));
    } else {
        // Without a camera, up on the screen is +z in the world.
        world = Vector3(fromBase.x, 0.0f, fromBase.y);
    }
    world.y = 0.0f;
    // The dead zone compares canvas units with canvas units.
    if (Engine::Math::SqrMagnitude(fromBase) > 1.0f) {
        moveDirection = Engine::Math::Normalize(world);
        // Runs once as a move begins; later drags only change the direction. The direction must
        // already be set, since the lead is picked by it.
        if (!isMoving) {
            isAssembleMoving = false;
            isMoving = true;
            isPreMoving = true;
            _preMoveEnded = false;
            _playerDelayMoveCount = playerPosDelayMoveTime;
            _playerMoveCenterLen = playerMoveRadius;
            _reCaculateAssemblePlayer();
        }
    } else {
        // Back in the dead zone the touch lives on but the move ends, so dragging out again goes
        // through the whole starting phase.
        isMoving = false;
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // A move has three phases. With the default times the centre stands for about 0.3 s, then
    // follows the lead at a fixed offset for about another 0.3 s, and after that the circle also
    // draws together.
    _playerDelayMoveCount -= dt;
    if (_playerDelayMoveCount > 0.0f) {
        return;
    }
    if (!_preMoveEnded) {
        _preMoveEnded = true;
        isPreMoving = false;
        _playerDelayAssembleCount = playerPosMoveAssembleTime;
    }
    _playerDelayAssembleCount -= dt;
    if (_playerDelayAssembleCount <= 0.0f) {
        isAssembleMoving = true;
    }
}

void PlayerController::FixedUpdate()
{
    const float step = Engine::Time::fixedDeltaTime();
    _caculateAssembleTimeTick -= step;
    // The countdown starts at 0, so the first fixed step already runs this. The lead is picked
    // anew only while the squad moves, but the attack flag is refreshed even when it stands.
    if (_caculateAssembleTimeTick <= 0.0f) {
        _caculateAssembleTimeTick = 0.5f;
        _reCaculateAssemblePlayer();
        isNoneAttack = true;
        for (const auto& p : activePlayers) {
            const Game::PlayerCtrl* ctrl = CtrlOf(p.get());
            if (ctrl != nullptr && ctrl->logic.attackCtrl.currentAction != nullptr) {
                isNoneAttack = false;
                break;
            }
        }
    }
    const Engine::GameObject* lead = assemblePlayer.get();
    if (!isMoving || lead == nullptr) {
        return;
    }
    const Vector3 leadPos = lead->transform()->position();
    // The centre waits while the lead walks off, and the growing offset is recorded so that the
    // follow below starts from the real distance without a jump.
    if (isPreMoving) {
        _playerMoveCenterDelta = playerMoveCenter - leadPos;
        _playerMoveCenterLen = Engine::Math::Magnitude(_playerMoveCenterDelta);
        return;
    }
    // Shortens the offset toward the circle's radius without turning it. From 2.0 at speed 0.7, a
    // step of 0.02 s leaves 1.986; the max stops it exactly at the radius.
    if (isAssembleMoving && playerMoveRadius < _playerMoveCenterLen) {
        _playerMoveCenterLen = std::max(playerMoveRadius, _playerMoveCenterLen - step * playerPosMoveAssembleSpeed);
        _playerMoveCenterDelta = Engine::Math::Normalize(_playerMoveCenterDelta) * _playerMoveCenterLen;
    }
    playerMoveCenter = leadPos + _playerMoveCenterDelta;
}

void PlayerController::DoGameLock()
{
    // Counts each call, but only the first lock touches the time scale and the images. The stick
    // is held through _isGameLock, which _isStickFrozen reads each frame.
    ++_gameLockRef;
    if (!_isGameLock) {
        _isGameLock = true;
        Engine::Time::SetTimeScale(0.0f);
        ShowImage(currentTouch.get(), false);
        ShowImage(originalTouch.get(), false);
    }
}

void PlayerController::DoGameUnlock()
{
    --_gameLockRef;
    // After two locks the first unlock leaves the count at 1 and the battle still stands; the
    // second brings it to 0 and starts time again.
    if (_gameLockRef <= 0 && _isGameLock) {
        _isGameLock = false;
        Engine::Time::SetTimeScale(1.0f);
        ShowImage(currentTouch.get(), true);
        ShowImage(originalTouch.get(), true);
    }
}
