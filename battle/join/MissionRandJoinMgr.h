#pragma once
// The battle scene's bookkeeping of hero joins: the candidate heroes, the order in which join
// objects place their waiting figures, and the heroes already drawn per room.
#include "battle/logic/LogicMgr.h"
#include "engine/TypeRegistry.h"
#include "framework/core/SingletonBehaviourScene.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Game {

class GameRandom;

class MissionRandJoinMgr : public Utility::SingletonBehaviourScene<MissionRandJoinMgr> {
    QV_COMPONENT(MissionRandJoinMgr, Utility::SingletonBehaviourScene<MissionRandJoinMgr>, "Game.MissionRandJoinMgr")

public:
    static constexpr size_t MaxCandidates = 5;
    static constexpr int RoomOrderStep = 1000;

    using Action = std::function<void()>;

    // A repeated order id is refused with an error.
    void AddInitFunc(int orderId, Action action);
    void AddRoomInitFunc(int orderId, Action action);
    // At most five, no repeats, in insertion order.
    void AddRandPlayerId(int id);
    // A hero not drawn in the room yet, equally likely; once all were, any candidate (not recorded).
    int RandRoomPlayerId(int roomId, GameRandom& g);
    // Runs the preparations once: the non-room ones by order id, then the room ones.
    void LogicBegan();
    // The stage set-up's call: nothing when no join object made a manager in this scene.
    static void LogicBeganIfAny();

    void Awake() override;
    void OnDestroy() override;

    const std::vector<int>& randPlayerIdList() const { return _randPlayerIdList; }
    bool logicInited() const { return _logicInited; }

private:
    static void _run(const std::map<int, Action>& actions);

    std::vector<int> _randPlayerIdList;
    std::set<int> _randPlayerIdHash;
    std::map<int, Action> _initDict;
    std::map<int, Action> _roomInitDict;
    bool _logicInited = false;
    std::map<int, std::set<int>> _roomPlayerIdHash;
    Engine::Event<>::Id _logicBegan = 0;
    static inline Engine::Ref<MissionRandJoinMgr> _live;
};

} // namespace Game
