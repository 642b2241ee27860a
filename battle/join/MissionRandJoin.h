#pragma once
// A hero waiting in a room to join the squad: its figure is placed when the stage is built and,
// when the object triggers, the hero joins (or comes back if it fell earlier in the run), or
// grants a skill offer of its own when it is already fighting, or is only unlocked for the
// account when the squad has no room for it.
#include "battle/choice/SkillSelect.h"
#include "battle/join/HeroRevive.h"
#include "battle/join/NewHero.h"
#include "battle/mission/MissionObject.h"
#include "engine/TypeRegistry.h"
#include "framework/run/GameRandom.h"

#include <optional>
#include <vector>

namespace Game {

class MissionRandJoin : public MissionObject {
    QV_COMPONENT(MissionRandJoin, MissionObject, "Game.MissionRandJoin")
    QV_FIELDS(orderId, isRoomOrderId, unlockPlayerId, skillView, newHeroView, heroReviveView, skillViewOperation,
        newHeroViewOperation, heroReviveViewOperation)

public:
    int orderId = 0;
    // Ordered and remembered per room.
    bool isRoomOrderId = false;
    // A hero to unlock when the account does not own it; 0 or less: drawn from the run's heroes.
    int unlockPlayerId = 0;
    Engine::Ref<SkillSelect> skillView;
    Engine::Ref<NewHero> newHeroView;
    Engine::Ref<HeroRevive> heroReviveView;
    std::optional<std::vector<TriggerOperation>> skillViewOperation;
    std::optional<std::vector<TriggerOperation>> newHeroViewOperation;
    std::optional<std::vector<TriggerOperation>> heroReviveViewOperation;

    int GetJoinPlayerId() const { return _joinPlayerId; }
    Engine::GameObject* joinPlayer() const { return _joinPlayer.get(); }
    bool notJoin() const { return _notJoin; }
    int realOrderId() const { return _realOrderId; }

    void Awake() override;
    void OnTriggered() override;

private:
    void _prepare();
    int _pick();
    void _doPlayerJoin();
    std::string _roomKey() const;

    int _realOrderId = 0;
    int _realRoomOrderId = 0;
    int _joinPlayerId = 0;
    Engine::Ref<Engine::GameObject> _joinPlayer;
    bool _notJoin = false;
    GameRandom _randSeed;
};

} // namespace Game
