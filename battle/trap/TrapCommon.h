#pragma once
// A room hazard: plays its keys on the battle's logic clock, moving and turning from key to key,
// and hurts the heroes (and, when a key says so, the enemies) inside its current damage box.
#include "battle/trap/TrapInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "framework/timer/TimerBase.h"

#include <vector>

namespace Game {

class TrapCommon : public Engine::Component {
    QV_COMPONENT(TrapCommon, Engine::Component, "Game.TrapCommon")
    QV_FIELDS(activeInfos, isLoop)

public:
    std::vector<TrapInfo> activeInfos;
    // Repeat the cycle, or play it once.
    bool isLoop = true;
    // Added to every hero hit; set by a boss's trap skill. Style 4 sends the hits as boss damage.
    int externalDamagedamage = 0;
    int externalDamageStyle = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    int lastKeyIndex() const { return _lastKeyIndex; }
    int lastLoopCount() const { return _lastLoopCount; }

private:
    void _tick(int time);
    void _poseUpdate(int time);
    // The cycle count and the position in the cycle at that time (1-based, as keys compare).
    void _cycle(int time, int& loops, int& inCycle) const;
    void _passKeys(int loops, int inCycle);
    void _hurt(const TrapInfo& key, const Engine::Vector3& centre, const Engine::Vector3& half,
        const Engine::Quaternion& rotation);

    int _totalTime = 1;
    Engine::Vector3 _beganPosition{0.0f};
    Engine::Vector3 _beganRotation{0.0f};
    int _beganTime = 0;
    int _lastLoopCount = 0;
    int _lastKeyIndex = 0;
    int _lastTriggerTime = 0;
    bool _started = false;
    Utility::TimerBase::TimerInfoPtr _logicTimer;
    // The objects one query found, kept apart from the shared query buffer the hits may reuse.
    std::vector<Engine::Ref<Engine::GameObject>> _found;
};

} // namespace Game
