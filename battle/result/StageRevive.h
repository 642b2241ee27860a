#pragma once
// The revive offer when the last hero has fallen: a price (diamonds or a rewarded video) on a
// countdown of unscaled time. Paid, it brings the whole team back with the revive buffs; either
// way it spends the run's single revive.
#include "battle/choice/StageRandCost.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "skill/buff/BuffTmplData.h"

#include <vector>

namespace Game {

class StageRevive : public Engine::Component {
    QV_COMPONENT(StageRevive, Engine::Component, "Game.StageRevive")
    QV_FIELDS(timeCountDown, txtTimeLeft, randCost, reviveBuffs)

public:
    static constexpr const char* ViewName = "StageRevive";

    // Seconds.
    float timeCountDown = 5.0f;
    Engine::Ref<Engine::Graphic> txtTimeLeft;
    Engine::Ref<StageRandCost> randCost;
    std::vector<Skill::BuffTmplData> reviveBuffs;

    // The price's success callback.
    void DoRevive();
    // The diamond button: the shop, with the countdown held meanwhile.
    void OnClickDiamond();
    // Decline, time-out and the end of a revive.
    void DoClose();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int timeLeft() const { return _timeLeft; }
    bool isTimeStop() const { return _isTimeStop; }

private:
    float _timeCount = 0.0f;
    int _timeLeft = 0;
    bool _isTimeStop = false;
    bool _closed = false;
    Engine::Event<>::Id _supplyBeginId = 0;
    Engine::Event<>::Id _supplyEndId = 0;
};

} // namespace Game
