#pragma once
// The damage snapshot of one pet attack: the owner's attack and bonuses, the pet critical buff
// added to the owner's critical chance, and the rolls made again for every hit. Pet hits are
// credited to no one and fire the owner's pet-damage trigger.
#include "hero/attack/PlayerAttackDamage.h"
#include "hero/pet/LogicPetAttack.h"

#include <memory>

namespace Game {

class LogicPetAttack::AttackAction::PetAttackDamage : public LogicPlayerAttack::AttackAction::PlayerAttackDamage {
public:
    PetAttackDamage() = default;
    // owner may be null: a snapshot of nothing. attackRatio per mille.
    PetAttackDamage(const PlayerInfo* owner, int attackRatio, int actionIndex);

    // The hit handler of every pet attack, bound to a copy of this snapshot.
    Gun::ShootTarget HitCallback(const std::shared_ptr<PlayerBuffs>& ownerBuffs, int actionIndex) const;

    // The damage of one attack without the rolls: the attack under the damage buff.
    static int AttackValue(const PlayerInfo* owner, int skillRatio, int actionIndex);
};

} // namespace Game
