/*
 * Works out a pet's health cap from its base maximum and the owner's buff, read afresh on each
 * call.
 */
#include "hero/pet/PetData.h"

#include "hero/body/LogicPlayer.h"
#include "hero/buff/PlayerBuffs.h"

#include <algorithm>
#include <cmath>

namespace Game {

int PetData::GetMaxHp() const
{
    const LogicPlayer* player = owner.Get();
    PlayerBuffs* buffs = player != nullptr && player->info != nullptr ? player->info->buffs.get() : nullptr;
    if (buffs == nullptr) {
        return maxHp;
    }
    const float v =
        buffs->WithActionIndex(0, [&] { return buffs->GetBuffValue(Skill::BuffTypeDef::TypePet_HpMax, 0.0f); });
    if (v == 0.0f) {
        return maxHp;
    }
    // Just the bonus is truncated: a base of 1250 with a buff of 50 adds 62.5, cut to 62, giving
    // 1312.
    const float raised = static_cast<float>(maxHp) + std::trunc(v * static_cast<float>(maxHp) / 1000.0f);
    return static_cast<int>(std::clamp(raised, -2147483648.0f, 2147483520.0f));
}

} // namespace Game
