#pragma once
// A pet's attack scheduler: binds the pet's attack actions to the owner hero, remembers which of
// them attacks right now (the pet's movement and the owner's pet-skill animation look at it) and
// drops it once the action is over.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "engine/TypeRegistry.h"
#include "framework/timer/TimerBase.h"
#include "hero/body/PlayerEvent.h"
#include "hero/pet/PetOwner.h"

#include <memory>
#include <vector>

namespace Game {

class LogicPlayer;
class PlayerBuffs;
class PlayerInfo;

class LogicPetAttack {
    QV_TYPE_NAME("Game.LogicPetAttack")

public:
    // One way a pet attacks; the kinds derive from it.
    class AttackAction : public Engine::Component {
        QV_COMPONENT(AttackAction, Engine::Component, "Game.LogicPetAttack.AttackAction")

    public:
        // The owner's attack stats and buffs read once per attack; pets have none of their own.
        class PetAttackDamage;

        // Raised when the action starts an attack.
        Engine::Event<> onAttack;

        virtual void Init() = 0;
        // What one of this action's attacks would deal, for the death effects of its pet.
        virtual int CaculatePetAttackDamage() = 0;
        virtual bool IsAttackOver() { return true; }

        // Binds the action to its owner; the owner reads as gone once its hero object is.
        void Bind(LogicPlayer* owner);
        LogicPlayer* Owner() const { return _owner.Get(); }
        Engine::GameObject* OwnerObject() const { return _owner.Object(); }
        // The owner's record and buffs, which outlive its hero object.
        const std::shared_ptr<PlayerInfo>& OwnerInfo() const { return _ownerInfo; }
        PlayerBuffs* OwnerBuffs() const;
        bool IsOwnerDead() const;

        // Removes what the action added to its owner, while the owner's object exists.
        void OnDestroy() override;

    protected:
        void _onAttack() { onAttack.Invoke(); }
        // A listener on the owner's events, removed when the action goes.
        void _listenOwner(PlayerEvent::EventType type, PlayerEvent::Listener::Handler handler);

    private:
        struct OwnerListener {
            PlayerEvent::EventType type;
            PlayerEvent::Listener::Id id;
        };
        std::vector<OwnerListener> _ownerListeners;
        PetOwner _owner;
        std::shared_ptr<PlayerInfo> _ownerInfo;
    };

    std::vector<Engine::Ref<AttackAction>> attackActions;
    QV_JSON(LogicPetAttack, attackActions)

    Engine::Ref<AttackAction> currentAction;
    // Raised whenever one of the actions starts an attack.
    Engine::Event<> onAttack;

    void Init(LogicPlayer* owner);
    LogicPlayer* Owner() const { return _owner.Get(); }
    // Removes the tick and the handlers on the actions (the pet goes).
    void Stop();

private:
    bool _onTick();

    struct Bound {
        Engine::Ref<AttackAction> action;
        Engine::Event<>::Id id = 0;
    };
    std::vector<Bound> _bound;
    PetOwner _owner;
    Utility::TimerBase::TimerInfoPtr _timer;
};

} // namespace Game
