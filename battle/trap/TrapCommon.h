#pragma once
// A room hazard: plays its keys on the battle's logic clock, moving and turning from key to key,
// and hurts the heroes (and, when a key says so, the enemies) inside its current damage box.
#include "battle/trap/ITrapDamageEffect.h"
#include "battle/trap/ITrapDamageMask.h"
#include "battle/trap/TrapInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "framework/runtime/GameVisibleMgr.h"
#include "framework/timer/TimerBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class TrapCommon : public Engine::Component {
    QV_COMPONENT(TrapCommon, Engine::Component, "Game.TrapCommon")
    QV_FIELDS(activeInfos, isLoop, damageMasks, visibleArea, damageEffect)

public:
    std::vector<TrapInfo> activeInfos;
    // Repeat the cycle, or play it once.
    bool isLoop = true;
    // Applied to every damage box, in order.
    std::vector<Engine::Ref<ITrapDamageMask>> damageMasks;
    // A box template that makes the trap count as seen while the box around its damage is seen.
    Engine::Ref<Engine::GameObject> visibleArea;
    // Called for every target found in a damage box.
    Engine::Ref<ITrapDamageEffect> damageEffect;
    // Added to every hero hit; set by a boss's trap skill. Style 4 sends the hits as boss damage.
    int externalDamagedamage = 0;
    int externalDamageStyle = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    int lastKeyIndex() const { return _lastKeyIndex; }
    int lastLoopCount() const { return _lastLoopCount; }
    bool isVisible() const { return _visibleMgr != nullptr && _visibleMgr->IsVisible(); }

    // The damage box of the last tick, after the masks; none when that tick hurt nobody.
    struct DamageBox {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 halfExtents;
    };
    const std::optional<DamageBox>& lastDamageBox() const { return _lastDamageBox; }
    // The box around the damage boxes of the active keys, in the trap's own frame.
    void VisibleAreaBox(Engine::Vector3& centre, Engine::Vector3& size) const;

private:
    void _startTimer();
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
    std::unique_ptr<Utility::GameVisibleMgr> _visibleMgr;
    Engine::Ref<Engine::GameObject> _visArea;
    std::optional<DamageBox> _lastDamageBox;
    // The objects one query found, kept apart from the shared query buffer the hits may reuse.
    std::vector<Engine::Ref<Engine::GameObject>> _found;
};

} // namespace Game
