#pragma once
// A pet's record: its settings from the pet template and what its initialisation derives from
// its owner hero.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "hero/pet/PetOwner.h"

namespace Game {

class PetData {
    QV_TYPE_NAME("Game.PetData")

public:
    // Maximum health in 1/10000 of the owner's.
    int maxHpRatio = 10000;
    // Logic ms over which the decay takes the whole base maximum health, and between its steps.
    int autoDestoryTime = 20000;
    int autoDestoryInterval = 10;
    // Logic ms after initialisation in which the pet takes no damage.
    int bornDamageResistTime = 0;
    QV_JSON(PetData, maxHpRatio, autoDestoryTime, autoDestoryInterval, bornDamageResistTime)

    // May go below 0.
    int hp = 100;
    int maxHp = 0;
    // Health lost per decay step; 0 = no decay.
    int autoDestroyHp = 0;
    bool initialized = false;
    PetOwner owner;
    // Logic time before which the pet takes no damage; 0 = no window.
    int bornDamageResistTimeCount = 0;

    // The base maximum raised by the owner's pet health buff (per mille).
    int GetMaxHp() const;
    bool IsPetDead() const { return hp <= 0; }
};

} // namespace Game
