/*
 * Gathers the preparations that join objects register, then fills the candidate list from the
 * roster and runs them in order once the battle logic begins. Both the logicBegan event and the
 * static call end in LogicBegan, where _logicInited lets only the first through. A preparation
 * registered after that pass is stored but not run.
 */
#include "battle/join/MissionRandJoinMgr.h"

#include "engine/Log.h"
#include "framework/run/GameRandom.h"
#include "hero/roster/PlayerInfo.h"
#include "hero/roster/PlayerManager.h"

namespace Game {

QV_REGISTER_TYPE(MissionRandJoinMgr)

void MissionRandJoinMgr::LogicBeganIfAny()
{
    if (MissionRandJoinMgr* mgr = _live.get()) {
        mgr->LogicBegan();
    }
}

void MissionRandJoinMgr::Awake()
{
    _live.Reset(this);
    const Engine::Ref<MissionRandJoinMgr> self(this);
    _logicBegan = LogicMgr::getInstance()->logicBegan.Add([self] {
        if (MissionRandJoinMgr* mgr = self.get()) {
            mgr->LogicBegan();
        }
    });
    // The unload handler captures the id alone, so it works without touching the manager.
    const Engine::Event<>::Id id = _logicBegan;
    SubscribeOnSceneUnLoad([id] {
        Engine::Debug::Log("on scene unloade");
        LogicMgr::getInstance()->logicBegan.Remove(id);
    });
}

void MissionRandJoinMgr::OnDestroy()
{
    if (_logicBegan != 0) {
        LogicMgr::getInstance()->logicBegan.Remove(_logicBegan);
        _logicBegan = 0;
    }
}

void MissionRandJoinMgr::AddInitFunc(int orderId, Action action)
{
    if (!_initDict.emplace(orderId, std::move(action)).second) {
        Engine::Debug::LogError("MissionRandJoin orderId " + std::to_string(orderId) + " repeated");
    }
}

void MissionRandJoinMgr::AddRoomInitFunc(int orderId, Action action)
{
    if (!_roomInitDict.emplace(orderId, std::move(action)).second) {
        Engine::Debug::LogError("MissionRandJoin room orderId " + std::to_string(orderId) + " repeated");
    }
}

void MissionRandJoinMgr::AddRandPlayerId(int id)
{
    // The size test comes first so that an id refused by a full list isn't entered in the hash,
    // which keeps list and hash in step.
    if (_randPlayerIdList.size() < MaxCandidates && _randPlayerIdHash.insert(id).second) {
        _randPlayerIdList.push_back(id);
    }
}

int MissionRandJoinMgr::RandRoomPlayerId(int roomId, GameRandom& g)
{
    std::set<int>& drawn = _roomPlayerIdHash[roomId];
    if (_randPlayerIdList.empty()) {
        return 0;
    }
    if (drawn.size() >= _randPlayerIdList.size()) {
        // Every candidate was drawn here: a repeat, not recorded.
        return _randPlayerIdList[static_cast<size_t>(g.Range(0, static_cast<int>(_randPlayerIdList.size()) - 1))];
    }
    int n = 0;
    int result = 0;
    // One pass picks evenly without first collecting the undrawn ids. With three left, the first
    // is taken for certain, the second replaces it with chance 1/2 and the third with 1/3, so each
    // ends at 1/3. Every undrawn candidate costs one draw from g.
    for (const int id : _randPlayerIdList) {
        if (drawn.contains(id)) {
            continue;
        }
        ++n;
        if (g.Range(1, n) == 1) {
            result = id;
        }
    }
    drawn.insert(result);
    return result;
}

void MissionRandJoinMgr::_run(const std::map<int, Action>& actions)
{
    // A copy: an action may register more.
    const std::map<int, Action> pass = actions;
    for (const auto& [orderId, action] : pass) {
        if (action) {
            action();
        }
    }
}

void MissionRandJoinMgr::LogicBegan()
{
    if (_logicInited) {
        return;
    }
    // Set before the preparations run, so a nested call returns at once.
    _logicInited = true;
    const PlayerManager::Players& roster = PlayerManager::getInstance()->GetPlayers();
    // Runs ahead of the preparations because _pick draws from this list and may extend it. Ids go
    // in ascending, so a full roster of seven gives candidates 1 to 5.
    for (size_t id = 1; id <= roster.size(); ++id) {
        if (roster[id - 1] != nullptr) {
            AddRandPlayerId(static_cast<int>(id));
        }
    }
    // The joins outside rooms first, then the room ones by room and order.
    _run(_initDict);
    _run(_roomInitDict);
}

} // namespace Game
