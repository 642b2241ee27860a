#pragma once
// A hero's attack scheduler: every 17 ms of logic time it lets the first of its attack actions
// that can attack start, and keeps it as the current action until the action reports it is over.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "framework/timer/TimerBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class LogicPlayer;

class LogicPlayerAttack {
public:
    // One way of attacking, configured on the hero object; the kinds derive from it.
    class AttackAction : public Engine::Component {
        QV_COMPONENT(AttackAction, Engine::Component, "Game.LogicPlayerAttack.AttackAction")

    public:
        // The damage snapshot of one shot and the hit callback of the shooting kinds.
        class PlayerAttackDamage;

        // After an attack starts, the wait for the next is counted from start + attackLastTime.
        int attackLastTime = 0;
        int attackInterval = 1000;
        // MP the hero gains per attack.
        int attackMp = 1;
        // Costs a full gauge of the hero's own MP; the hero's MP action.
        bool isNeedMp = false;
        // All played when an attack of this action starts.
        std::vector<Engine::Ref<Engine::AudioSource>> attackAudios;
        QV_FIELDS(attackLastTime, attackInterval, attackMp, isNeedMp, attackAudios)

        // 1-based place in the hero's list; 0 until bound.
        int actionIndex = 0;
        LogicPlayer* self = nullptr;
        // Per mille speed-up of the attack animation.
        int changedAttackSpeed = 0;

        virtual void Init() = 0;
        // Starts the attack (or arms it for the animation events) when it attacks now. May hand
        // out a target even when it does not attack.
        virtual bool TryAttack(int attackWaitTime, Engine::Transform*& target) = 0;
        virtual bool IsAttackOver() { return true; }
        virtual void OnAttackEvent(std::string_view /*evtName*/) {}

        // The interval under the shoot-speed buff.
        int EffectiveInterval() const;
        // Whether the wait allows an attack, and the MP rule: refused below a full gauge,
        // which is spent otherwise.
        bool CheckInterval(int attackWaitTime) const;
        bool TrySpendMp() const;
        // The animation speed-up when the effective interval differs from the base one.
        void UpdateChangedAttackSpeed(int effectiveInterval);
        // The MP gain and the attack trigger after an attack.
        void OnAttacked(bool withMpBuff) const;
        // The hero moves and may not attack while it does.
        bool IsHeldByMoving() const;
    };

    std::vector<Engine::Ref<AttackAction>> attackActions;
    Engine::Ref<Engine::Transform> attackTarget;
    AttackAction* currentAction = nullptr;
    int changedAttackSpeed = 0;
    AttackAction* gMpAction = nullptr;
    bool gMpActionUsing = false;
    Engine::Event<> onAttackStart;

    void Init(LogicPlayer* player);
    void OnAttackEvent(std::string_view evtName);
    bool OnUpdate(int triggerTime);
    // Removes the tick (the hero object goes).
    void Stop();

private:
    void _doAttackBegan(int triggerTime, AttackAction* act, Engine::Transform* target);
    void _onForceMpUse();

    LogicPlayer* _player = nullptr;
    int _lastAttackTime = 0;
    Utility::TimerBase::TimerInfoPtr _timer;
};

} // namespace Game
