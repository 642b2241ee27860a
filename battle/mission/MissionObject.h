#pragma once
// Base of every scripted object in a room: polls its conditions on the logic timer, runs its
// operations when they start to hold, optionally resets when they stop holding, optionally
// shows its object only while triggered. Subclasses may finish a trigger or a reset later
// (after a player's choice); a change seen meanwhile is checked again the moment they finish.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "framework/timer/TimerBase.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MissionObject : public Engine::Component {
    QV_COMPONENT(MissionObject, Engine::Component, "Game.MissionObject")
    QV_FIELDS(conditions, operation, isCanReset, _useActive, _useActiveRoomFast)

public:
    static constexpr int LogicCheckFrequency = 300;
    static constexpr const char* DirectTriggerTagDropUI = "DropUI";

    // All must hold; absent or empty holds.
    std::optional<std::vector<TriggerCondition>> conditions;
    std::optional<std::vector<TriggerOperation>> operation;
    bool isCanReset = false;
    bool triggered = false;

    static void DoAwake(std::optional<std::vector<TriggerCondition>>& list);
    static void DoAwake(std::optional<std::vector<TriggerOperation>>& list);
    // Stops at the first condition that fails.
    static bool IsConditionMatch(const std::optional<std::vector<TriggerCondition>>& list);
    static void DoOperation(const std::optional<std::vector<TriggerOperation>>& list);
    static void RegisterDirectTrigger(const std::string& tag, MissionObject* object);
    // Checks every listed object at once; entries whose object is gone are dropped here.
    static void DirectTrigger(const std::string& tag);

    void Awake() override;
    void Start() override;

    // Starts the check when none runs.
    virtual void DnEnable();
    virtual bool IsConditionMatch();
    virtual void OnTriggered();
    virtual void OnTriggerReset();
    // The timer callback; false ends the check.
    virtual bool OnCheckTrigger(int triggerTime);

    // Counts as triggered and ends the check.
    void DoDisable();

    int roomSeqId() const { return _roomSeqId; }
    bool isChecking() const { return _checkTimer != nullptr; }

protected:
    Utility::TimerBase::TimerInfoPtr _checkTimer;
    bool _useActive = false;
    bool _triggerCompleted = false;
    bool _isDirty = false;
    int _roomSeqId = 0;
    bool _useActiveRoomFast = false;

private:
    void _setShown(bool shown);

    static inline std::map<std::string, std::vector<Engine::Ref<MissionObject>>> _directTrigger;
};

} // namespace Game
