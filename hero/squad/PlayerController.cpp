#include "hero/squad/PlayerController.h"

#include "battle/logic/LogicMgr.h"
#include "battle/mission/MissionManager.h"
#include "battle/ui/GlobalMp.h"
#include "battle/result/StagePlayerHurt.h"
#include "engine/Input.h"
#include "engine/Log.h"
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

namespace {

Game::PlayerCtrl* CtrlOf(const Engine::GameObject* obj)
{
    return obj != nullptr ? obj->GetComponent<Game::PlayerCtrl>() : nullptr;
}

Game::PlayerInfo* InfoOf(const Engine::GameObject* obj)
{
    Game::PlayerCtrl* ctrl = CtrlOf(obj);
    return ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
}

std::string Fmt(const Vector3& v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.z));
    return buf;
}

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
    if (invincibleLayer == 0) {
        invincibleLayer = std::max(0, Engine::LayerMask::NameToLayer("Invincible"));
    }
}

void PlayerController::Start()
{
    _spawnSquad();
    playerMoveCenter = transform()->position();
    if (Engine::Image* base = originalTouch.get()) {
        _oriTouchResetPos = base->transform()->localPosition();
    }
    if (Engine::Image* knob = currentTouch.get()) {
        _curTouchResetPos = knob->transform()->localPosition();
    }
    _stickBase = _oriTouchResetPos;
    const int heroIdMax = std::max(0, Game::MgrHero::getInstance()->heroIdMax());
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
    if (_snapshotTimer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_snapshotTimer);
        _snapshotTimer = nullptr;
    }
}

void PlayerController::_logSquad(const std::string& what) const
{
    std::string line = "PlayerController " + what + ", centre " + Fmt(playerMoveCenter);
    for (const auto& p : activePlayers) {
        if (const Game::PlayerInfo* info = InfoOf(p.get())) {
            line += ", player" + std::to_string(info->tmplId) + " " + Fmt(p->transform()->position());
        }
    }
    Engine::Debug::Log(line);
}

void PlayerController::_spawnSquad()
{
    for (const auto& info : PlayerManager::getInstance()->GetPlayers()) {
        if (info == nullptr) {
            continue;
        }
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
            ctrl->logic.info = info;
            ctrl->Initialize();
        }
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
            total = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(total) + info->hp, INT32_MIN, INT32_MAX));
        }
    }
    const Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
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

bool PlayerController::IsPlayerCanAttack(const Engine::GameObject* obj)
{
    if (const Game::PlayerInfo* info = InfoOf(obj)) {
        return info->hp > 0;
    }
    if (const Game::PetCtrl* pet = obj != nullptr ? obj->GetComponent<Game::PetCtrl>() : nullptr) {
        return pet->logic.info.hp > 0;
    }
    return false;
}

void PlayerController::InitPlayerToWish()
{
    for (const auto& p : activePlayers) {
        if (Engine::GameObject* hero = p.get()) {
            const float r1 = Engine::Random::value();
            const float r2 = Engine::Random::value();
            hero->transform()->SetPosition(hero->transform()->position() + Vector3(r1 * 0.01f, 0.0f, r2 * 0.01f));
        }
    }
    isMoving = true;
    moveDirection = Vector3(0.0f, 0.0f, 1.0f);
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
            if (Engine::Physics::Raycast(from + Vector3(0.0f, agent->height * 0.5f, 0.0f), flat, hit, len, obstacleLayer)) {
                // At the slot's height, not the ray's.
                const float y = target.y;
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
    moveDirection = playerMoveCenter - playerObj->transform()->position();
    _reCaculateAssemblePlayer(false);
    if (const Engine::GameObject* lead = assemblePlayer.get()) {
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
        if (const PlayerRun* run = hero->GetComponent<PlayerRun>(); run != nullptr && run->onInitAssemble) {
            continue;
        }
        if (pick == nullptr) {
            pick = hero;
            continue;
        }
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
    if (Engine::Math::Magnitude(d) > _playerMoveCenterLen) {
        playerMoveCenter = leadPos - Engine::Math::Normalize(d) * _playerMoveCenterLen;
    }
    _playerMoveCenterDelta = playerMoveCenter - leadPos;
    std::fill(_tempPlayerUsed.begin(), _tempPlayerUsed.end(), false);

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
        t.x = (touch.position.x - static_cast<float>(w / 2)) * (cw / static_cast<float>(std::max(w, 1)));
        t.y = (touch.position.y - static_cast<float>(h / 2)) * (ch / static_cast<float>(std::max(h, 1)));
    }

    if (_isStickFrozen()) {
        if (isOnTouching) {
            isOnTouching = false;
            isMoving = false;
            _resetStick();
        }
        return;
    }
    if (!isOnTouching) {
        if (touchDown) {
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
    PlaceImage(currentTouch.get(),
        len < currentTouchMaxRadius ? t : _stickBase + Engine::Math::Normalize(fromBase) * currentTouchMaxRadius);
    Vector3 world = fromBase;
    if (const Engine::Camera* cam = camera.get()) {
        const float nearClip = cam->nearClipPlane;
        world = cam->ScreenToWorldPoint(Vector3(t.x, t.y, nearClip)) -
            cam->ScreenToWorldPoint(Vector3(_stickBase.x, _stickBase.y, nearClip));
    } else {
        world = Vector3(fromBase.x, 0.0f, fromBase.y);
    }
    world.y = 0.0f;
    // The dead zone compares canvas units with canvas units.
    if (Engine::Math::SqrMagnitude(fromBase) > 1.0f) {
        moveDirection = Engine::Math::Normalize(world);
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
        isMoving = false;
        return;
    }
    const float dt = Engine::Time::deltaTime();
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
    if (isPreMoving) {
        _playerMoveCenterDelta = playerMoveCenter - leadPos;
        _playerMoveCenterLen = Engine::Math::Magnitude(_playerMoveCenterDelta);
        return;
    }
    if (isAssembleMoving && playerMoveRadius < _playerMoveCenterLen) {
        _playerMoveCenterLen = std::max(playerMoveRadius, _playerMoveCenterLen - step * playerPosMoveAssembleSpeed);
        _playerMoveCenterDelta = Engine::Math::Normalize(_playerMoveCenterDelta) * _playerMoveCenterLen;
    }
    playerMoveCenter = leadPos + _playerMoveCenterDelta;
}

void PlayerController::DoGameLock()
{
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
    if (_gameLockRef <= 0 && _isGameLock) {
        _isGameLock = false;
        Engine::Time::SetTimeScale(1.0f);
        ShowImage(currentTouch.get(), true);
        ShowImage(originalTouch.get(), true);
    }
}

// ---- Damage intake, healing and kills

namespace {

using BT = Skill::BuffTmpl;

BT::BuffTypeDef ClassReduction(int isNear)
{
    switch (isNear) {
    case 0:
        return BT::Type_DamageReduceToLong;
    case 1:
        return BT::Type_DamageReduceToNear;
    case 2:
        return BT::Type_DamageReduceToTouch;
    case 3:
        return BT::Type_DamageReduceToTrap;
    default:
        return BT::Type_DamageReduceToBoss;
    }
}

int EnemyAccuracy(const Skill::BuffOwner* enemy)
{
    if (enemy == nullptr) {
        return 0;
    }
    const float v = enemy->GetBuffValue(BT::Type_Accuracy, 0.0f);
    return v >= 2147483647.0f ? INT32_MAX : (v <= -2147483648.0f ? INT32_MIN : static_cast<int>(v));
}

void Damage(Engine::GameObject* player, float damage, int accuracy, int isNear)
{
    if (PlayerController* squad = PlayerController::getInstance()) {
        squad->OnPlayerDamageClass(player, damage, accuracy, isNear);
    }
}

} // namespace

void PlayerController::OnPlayerDamageClass(Engine::GameObject* player, float damage, int accuracy, int isNear)
{
    _onPlayerDamage(player, damage, accuracy, isNear, false);
}

void PlayerController::OnPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, -1);
}
void PlayerController::OnPlayerDamageLong(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 0);
}
void PlayerController::OnPlayerDamageNear(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 1);
}
void PlayerController::OnPlayerDamageTouch(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 2);
}
void PlayerController::OnPlayerDamageTrap(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 3);
}
void PlayerController::OnPlayerDamageBoss(Engine::GameObject* player, float damage, int accuracy, int)
{
    Damage(player, damage, accuracy, 4);
}
void PlayerController::OnPlayerDamageByEnemyNear(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 1);
}
void PlayerController::OnPlayerDamageByEnemyLong(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 0);
}
void PlayerController::OnPlayerDamageByEnemyBoss(Engine::GameObject* player, float damage, Skill::BuffOwner* enemy)
{
    Damage(player, damage, EnemyAccuracy(enemy), 4);
}

void PlayerController::_onPetDamage(Game::PetCtrl& pet, float damage, int accuracy)
{
    Game::PetData& info = pet.logic.info;
    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    if (info.hp < 1 || g.timeCount < info.bornDamageResistTimeCount) {
        return;
    }
    Game::GameRandom& rand = *g.rand;
    // A pet has no dodge of its own: only a negative accuracy lets it dodge.
    if (static_cast<int64_t>(rand.Range(1, 10000)) > static_cast<int64_t>(accuracy) + 10000) {
        pet.OnDodge();
        return;
    }
    const Game::LogicPlayer* owner = pet.Owner();
    Game::PlayerBuffs* buffs = owner != nullptr && owner->info != nullptr ? owner->info->buffs.get() : nullptr;
    if (buffs != nullptr) {
        const float resist = buffs->GetBuffValue(BT::Type_DamageResist, 0.0f);
        if (resist > 0.0f && resist * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
            return;
        }
    }
    const int clamped = static_cast<int>(std::clamp(damage, -2147483648.0f, 2147483520.0f));
    const int d = buffs != nullptr ? buffs->CaculateBuffValueMultiply(clamped, BT::Type_DamageReduce, 1, 0) : clamped;
    info.hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(info.hp) - std::max(0, d)));
    if (d >= 1) {
        pet.OnHurt();
    }
    if (info.hp < 1) {
        std::erase(activePets, &pet.logic);
        pet.OnPetDead();
    }
}

void PlayerController::_onPlayerDamage(Engine::GameObject* player, float damage, int accuracy, int isNear, bool isDmgLink)
{
    if (Game::PetCtrl* pet = player != nullptr ? player->GetComponent<Game::PetCtrl>() : nullptr) {
        _onPetDamage(*pet, damage, accuracy);
        return;
    }
    Game::PlayerCtrl* ctrl = CtrlOf(player);
    Game::PlayerInfo* info = ctrl != nullptr ? ctrl->logic.info.get() : nullptr;
    if (info == nullptr || info->hp <= 0 || info->buffs == nullptr) {
        return;
    }
    Game::PlayerBuffs& buffs = *info->buffs;
    Game::GameRandom& rand = *Game::GameLogicGlobal::getInstance()->rand;

    if (!isDmgLink) {
        const float c = static_cast<float>(static_cast<int64_t>(accuracy) + 10000);
        const float dodgeBuff = buffs.GetBuffValue(BT::Type_Dodge, 0.0f);
        const int64_t d = static_cast<int64_t>(info->dodge) + static_cast<int64_t>(std::clamp(dodgeBuff, -1e9f, 1e9f));
        const float hit = c - (c / 10000.0f) * static_cast<float>(d);
        if (hit < static_cast<float>(rand.Range(1, 10000))) {
            ctrl->OnDodge();
            return;
        }
    }
    const GameGlobalParam& param = *GameGlobalParam::getInstance();
    if (param.beatBack) {
        if (PlayerRun* run = player->GetComponent<PlayerRun>()) {
            run->_beatBackSpeed = param.beatBackSpeed;
            run->_beatBackForce = param.beatBackForce;
        }
    }
    const float resist = buffs.GetBuffValue(BT::Type_DamageResist, 0.0f);
    if (resist > 0.0f && resist * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
        return;
    }
    if (!isDmgLink) {
        const float link = buffs.GetBuffParam(BT::Type_DamageLink, 0.0f);
        if (link > 0.0f && link * 1000.0f >= static_cast<float>(rand.Range(1, 1000))) {
            Engine::GameObject* weakest = nullptr;
            float weakestRatio = 0.0f;
            for (const auto& p : activePlayers) {
                Engine::GameObject* other = p.get();
                const Game::PlayerInfo* otherInfo = InfoOf(other);
                if (other == nullptr || other == player || otherInfo == nullptr) {
                    continue;
                }
                const int maxHp = otherInfo->GetMaxHp();
                const float ratio = static_cast<float>(otherInfo->hp) / static_cast<float>(maxHp);
                if (weakest == nullptr || ratio < weakestRatio) {
                    weakest = other;
                    weakestRatio = ratio;
                }
            }
            if (weakest != nullptr) {
                _onPlayerDamage(weakest, damage, 0, isNear, true);
                return;
            }
        }
    }
    const int clamped = static_cast<int>(std::clamp(damage, -2147483648.0f, 2147483520.0f));
    int dmg = buffs.CaculateBuffValueMultiply(clamped, BT::Type_DamageReduce, 1, 0);
    if (isNear >= 0 && isNear <= 4) {
        dmg = buffs.CaculateBuffValueMultiply(dmg, ClassReduction(isNear), 1, 0);
    }
    const float shield = buffs.GetBuffParam(BT::Type_Protect, 0.0f);
    float left = static_cast<float>(dmg);
    if (shield > 0.0f) {
        if (shield > left) {
            buffs.SetBuffParam(BT::Type_Protect, shield - left);
            left = 0.0f;
        } else {
            buffs.SetBuffParam(BT::Type_Protect, 0.0f);
            left = left - shield;
        }
    }
    const int lost = static_cast<int>(std::max(0.0f, left));
    info->hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(info->hp) - lost));
    if (left > 0.0f) {
        ctrl->OnHurt();
        Game::StagePlayerHurt::OnPlayerHurt();
        _playerHurtCount += 1;
    }
    buffs.OnTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_BeDamage, &buffs);
    if (info->hp <= 0) {
        Engine::Debug::Log("PlayerController player" + std::to_string(info->tmplId) + " fell");
        _onHeroDead(player);
        ctrl->OnPlayerDead();
        buffs.OnTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_Dead, &buffs);
        Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
        g.heroDeadCount = g.heroDeadCount < INT32_MAX ? g.heroDeadCount + 1 : g.heroDeadCount;
        Game::MgrChapter::SaveChapterPauseTinyData();
    }
}

void PlayerController::_onHeroDead(Engine::GameObject* player)
{
    std::erase_if(activePlayers, [player](const Engine::Ref<Engine::GameObject>& p) { return p.get() == player; });
    if (assemblePlayer.get() == player) {
        assemblePlayer = nullptr;
        const bool wasMoving = isMoving;
        isMoving = true;
        _reCaculateAssemblePlayer();
        isMoving = wasMoving;
        // Standing still: the first hero in the list leads, but never one that regroups.
        for (size_t i = 0; i < activePlayers.size() && assemblePlayer.get() == nullptr; ++i) {
            Engine::GameObject* hero = activePlayers[i].get();
            const PlayerRun* run = hero != nullptr ? hero->GetComponent<PlayerRun>() : nullptr;
            if (hero != nullptr && (run == nullptr || !run->onInitAssemble)) {
                assemblePlayer = activePlayers[i];
                _caculatePlayerMoveParam();
            }
        }
    }
}

void PlayerController::OnPlayerRecover(Engine::GameObject* player, float recover)
{
    Game::PlayerInfo* info = InfoOf(player);
    if (info == nullptr || info->hp <= 0) {
        return;
    }
    const int add = static_cast<int>(std::clamp(recover, -2147483648.0f, 2147483520.0f));
    const int64_t healed = static_cast<int64_t>(info->hp) + add;
    info->hp = static_cast<int32_t>(std::clamp<int64_t>(healed, INT32_MIN, info->GetMaxHp()));
}

void PlayerController::OnPlayerKill(Engine::GameObject* playerObj, float deadDamage, Skill::BuffOwner* deadOwner)
{
    GameGlobalParam::getInstance()->deadDamage = deadDamage;
    Game::PlayerInfo* info = InfoOf(playerObj);
    if (info != nullptr && info->buffs != nullptr) {
        info->buffs->CaculateTriggerTime(Skill::BuffOwner::TriggerBuffTime::Time_Kill, deadOwner, 0);
    }
}
