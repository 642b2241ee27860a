#pragma once
// A list of condition and operation entries that each fire once; an entry may also raise an
// event on the object's shower.
#include "battle/mission/TriggerCondition.h"
#include "battle/mission/TriggerOperation.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

#include <optional>
#include <vector>

namespace Game {

class MissionShowerTrigger : public Engine::Component {
    QV_COMPONENT(MissionShowerTrigger, Engine::Component, "Game.MissionShowerTrigger")
    QV_FIELDS(triggerConfig, isRunning)

public:
    static constexpr int CheckInterval = 300;

    struct ShowerEventTrigger {
        std::optional<std::vector<TriggerCondition>> conditions;
        std::optional<std::vector<TriggerOperation>> operation;
        int showEvent = 0;
        bool triggered = false;
        QV_JSON(ShowerEventTrigger, conditions, operation, showEvent, triggered)
    };

    std::vector<ShowerEventTrigger> triggerConfig;
    bool isRunning = false;

    void Awake() override;
    void Start() override;

    // Starts the check.
    void Init();
    virtual bool IsConditionMatch(const ShowerEventTrigger& trig);
    virtual void DoOperation(const ShowerEventTrigger& trig);

    bool isChecking() const { return _checking; }

private:
    bool _pass();

    bool _checking = false;
};

} // namespace Game
