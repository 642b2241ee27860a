/*
 * Awake registers a preparation with MissionRandJoinMgr, which runs it once when the battle logic
 * begins. The preparation picks the hero and places its figure; the trigger later uses that figure
 * up in one of three ways: a skill offer for a hero already fighting, a join, or an account unlock
 * alone. _joinPlayerId, _notJoin and _randSeed carry the outcome from preparation to trigger, so a
 * trigger that finds no figure does no more than the base class.
 */
#include "battle/join/MissionRandJoin.h"

#include "account/MgrPlayer.h"
#include "account/MgrServer.h"
#include "battle/join/MissionRandJoinMgr.h"
#include "battle/mission/MissionAwakeParam.h"
#include "battle/room/RoomParam.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/container/Int32.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/run/GameLogicGlobal.h"
#include "hero/body/PlayerCtrl.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"
#include "hero/squad/PlayerController.h"
#include "progression/ChapterPauseSquad.h"

namespace Game {

QV_REGISTER_TYPE(MissionRandJoin)

namespace {

constexpr const char* kOpenHero = "Chapter_OpenHero";

// The hero's account record, made, opened and committed when the account does not own it yet.
PlayerData* OwnHero(int heroId)
{
    MgrPlayer& players = *MgrPlayer::getInstance();
    if (PlayerData* owned = players.GetPlayerData(heroId)) {
        return owned;
    }
    players.OpenPlayer(MgrPlayer::CreatePlayerData(heroId));
    MgrServer::getInstance()->CommitAction(kOpenHero, std::to_string(heroId));
    // Read back from the account, so the caller gets the stored record and not the one just
    // created. It can be null, which _doPlayerJoin checks for.
    return players.GetPlayerData(heroId);
}

bool InRoster(int heroId)
{
    const PlayerManager::Players& roster = PlayerManager::getInstance()->GetPlayers();
    // Hero ids start at 1 and hero n sits in slot n - 1, so hero 3 needs a roster of at least
    // three with slot 2 filled. The range tests come first to keep the index valid.
    return heroId >= 1 && static_cast<size_t>(heroId) <= roster.size() && roster[static_cast<size_t>(heroId) - 1] != nullptr;
}

// The active hero body of that template, if one fights.
Engine::GameObject* ActiveHero(int heroId)
{
    const PlayerController* squad = PlayerController::getInstance();
    if (squad == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Engine::GameObject>& ref : squad->activePlayers) {
        Engine::GameObject* hero = ref.get();
        const PlayerCtrl* body = hero != nullptr ? hero->GetComponent<PlayerCtrl>() : nullptr;
        if (body != nullptr && body->logic.info != nullptr && body->logic.info->tmplId == heroId) {
            return hero;
        }
    }
    return nullptr;
}

} // namespace

// Built on the real order id, so join objects with different orders in one room keep separate
// marks.
std::string MissionRandJoin::_roomKey() const { return "MissionRandJoin_" + std::to_string(_realOrderId); }

void MissionRandJoin::Awake()
{
    MissionObject::Awake();
    _realRoomOrderId = MissionAwakeParam::getInstance()->GetParam(MissionAwakeParam::RoomSeqId);
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    // The manager keeps the callback, so it holds a Ref and looks the object up when it runs,
    // which lets an object that is gone by then be skipped.
    const Engine::Ref<MissionRandJoin> self(this);
    const auto prepare = [self] {
        if (MissionRandJoin* join = self.get()) {
            join->_prepare();
        }
    };
    if (isRoomOrderId) {
        // Room 3 with order 2 gives 3002, so room joins sort by room and then by order. Orders
        // must stay below 1000: order 1002 in room 2 would also give 3002 and be refused as a
        // repeat. Saturation pins huge values at the int limit where plain arithmetic would
        // overflow.
        _realOrderId = Utility::SaturatingAdd(orderId, Utility::SaturatingMul(_realRoomOrderId, MissionRandJoinMgr::RoomOrderStep));
        mgr.AddRoomInitFunc(_realOrderId, prepare);
    } else {
        _realOrderId = orderId;
        mgr.AddInitFunc(orderId, prepare);
    }
    if (SkillSelect* offer = skillView.get()) {
        offer->skillPlayerFilter = 0;
    }
    DoAwake(skillViewOperation);
    DoAwake(newHeroViewOperation);
    DoAwake(heroReviveViewOperation);
}

void MissionRandJoin::_prepare()
{
    const RoomParam* rooms = GameGlobalParam::getInstance()->roomParams.get();
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Drawn always, before any skip: the run's generator moves the same whether or not the
    // figure is placed, so a resumed stage rebuilds the same drop sub-generators.
    _randSeed = g.rand->CreateSubRand();
    if (isRoomOrderId && rooms != nullptr && rooms->GetStrParam(_realRoomOrderId, _roomKey()) > 0) {
        return; // joined before this run was resumed
    }
    // With roomCount at 4, rooms 1 to 3 are skipped while room 4 and later ones get their figure.
    // A room id of 0 or less never counts as behind.
    if (_realRoomOrderId > 0 && _realRoomOrderId < g.roomCount) {
        return; // the room is behind
    }
    // Kept even if the figure can't be loaded. It is 0 when there are no candidates to draw from.
    _joinPlayerId = _pick();
    const Engine::GameObject* figure = Engine::Resources::Load<Engine::GameObject>("player" + std::to_string(_joinPlayerId) + "joiner");
    if (figure == nullptr) {
        Engine::Debug::LogError("MissionRandJoin figure player" + std::to_string(_joinPlayerId) + "joiner not exist");
        return;
    }
    _joinPlayer.Reset(Engine::Instantiate(figure, transform()->position(), transform()->rotation()));
    Engine::Debug::Log("MissionRandJoin " + std::to_string(_realOrderId) + " waits with hero " + std::to_string(_joinPlayerId));
}

int MissionRandJoin::_pick()
{
    MissionRandJoinMgr& mgr = *MissionRandJoinMgr::getInstance();
    // The fixed hero is used only while the account lacks it; once owned, the object draws like
    // any other.
    if (unlockPlayerId > 0 && MgrPlayer::getInstance()->GetPlayerData(unlockPlayerId) == nullptr) {
        // Tested before the add, because the add itself may fill the list. With four candidates
        // the hero becomes the fifth and may join; with five already there the add below is
        // refused and the hero is only unlocked.
        if (mgr.randPlayerIdList().size() > MissionRandJoinMgr::MaxCandidates - 1) {
            _notJoin = true;
        }
        mgr.AddRandPlayerId(unlockPlayerId);
        return unlockPlayerId;
    }
    // The draw advances _randSeed itself, and the skill offer in OnTriggered later starts from the
    // state left here.
    return mgr.RandRoomPlayerId(_realRoomOrderId, _randSeed);
}

void MissionRandJoin::OnTriggered()
{
    MissionObject::OnTriggered();
    Engine::GameObject* figure = _joinPlayer.get();
    // The figure doubles as the mark of a pending join.
    if (figure == nullptr) {
        return;
    }
    MissionAwakeParam& awake = *MissionAwakeParam::getInstance();
    if (!_notJoin) {
        // Set before the join and the skill offer alike, so screens that open through their own
        // conditions can find the hero. A JoinScreen resets it to 0 when it takes the hero up.
        awake.SetParam(MissionAwakeParam::JoinPlayerId, _joinPlayerId);
        if (ActiveHero(_joinPlayerId) != nullptr) {
            // Already fighting: an offer of its own skills instead.
            GameLogicGlobal::getInstance()->SetActiveRand(std::make_shared<GameRandom>(_randSeed));
            // Generator and filter are both in place before the offer opens. The active generator
            // is a copy, so draws made from it leave _randSeed as it was.
            if (SkillSelect* offer = skillView.get()) {
                offer->skillPlayerFilter = _joinPlayerId;
                offer->ShowSkillSelect();
            }
            DoOperation(skillViewOperation);
            DirectTrigger(DirectTriggerTagDropUI);
            Engine::Destroy(figure);
            return;
        }
        _doPlayerJoin();
        return;
    }
    // Asked again here because the account may have gained the hero since the figure was placed;
    // then the figure just disappears, with no second unlock or screen.
    if (MgrPlayer::getInstance()->GetPlayerData(_joinPlayerId) == nullptr) {
        OwnHero(_joinPlayerId);
        awake.SetParam(MissionAwakeParam::JoinPlayerId, _joinPlayerId);
        if (NewHero* screen = newHeroView.get()) {
            screen->ShowHero(_joinPlayerId);
        }
        DoOperation(newHeroViewOperation);
    }
    Engine::Destroy(figure);
}

void MissionRandJoin::_doPlayerJoin()
{
    Engine::GameObject* figure = _joinPlayer.get();
    if (figure == nullptr) {
        return;
    }
    Engine::Destroy(figure);
    // Must be read before AddPlayer puts the hero into the roster, or a first join would look like
    // a comeback and open the revive screen.
    const bool wasInRun = InRoster(_joinPlayerId);
    const Engine::GameObject* source = Engine::Resources::Load<Engine::GameObject>("player" + std::to_string(_joinPlayerId));
    Engine::GameObject* hero = source != nullptr ? Engine::Instantiate(source, transform()->position(), transform()->rotation()) : nullptr;
    PlayerCtrl* body = hero != nullptr ? hero->GetComponent<PlayerCtrl>() : nullptr;
    if (body != nullptr) {
        if (const PlayerData* record = OwnHero(_joinPlayerId)) {
            // Body and roster share this one PlayerInfo, so a change made through either is seen
            // by both.
            const std::shared_ptr<PlayerInfo> info = PlayerInfo::Create(*record, false);
            body->logic.info = info;
            body->Initialize();
            PlayerManager::getInstance()->AddPlayer(info);
            if (PlayerController* squad = PlayerController::getInstance()) {
                squad->PlayerJoin(hero, false);
            }
        }
    }
    Engine::Debug::Log("MissionRandJoin hero " + std::to_string(_joinPlayerId) + (wasInRun ? " comes back" : " joins"));
    if (RoomParam* rooms = GameGlobalParam::getInstance()->roomParams.get(); isRoomOrderId && rooms != nullptr) {
        // _prepare reads this mark and leaves the figure out when the stage is built again. Joins
        // without a room order leave no mark.
        rooms->SetStrParam(_realRoomOrderId, _roomKey(), 1);
    }
    // The snapshot was written at the room's entry, before the join.
    SaveChapterPauseSquad();
    // The operations run even when the matching view isn't set.
    if (wasInRun) {
        if (HeroRevive* screen = heroReviveView.get()) {
            screen->ShowHeroRevive(_joinPlayerId);
        }
        DoOperation(heroReviveViewOperation);
    } else {
        if (NewHero* screen = newHeroView.get()) {
            screen->ShowHero(_joinPlayerId);
        }
        DoOperation(newHeroViewOperation);
    }
}

} // namespace Game
