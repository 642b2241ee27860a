/*
 * Moves a hero's current health along with its maximum: up by the added maximum at the start,
 * scaled down in proportion at the end. Both steps compare the maximum with and without this buff,
 * so they depend on the buff being outside its value cell when they read it.
 */
#include "skill/kind/BuffMaxHp.h"

#include "hero/roster/PlayerInfo.h"
#include "skill/buff/TruncInt.h"
#include "skill/owner/BuffOwner.h"
#include "skill/owner/BuffUnit.h"

#include <algorithm>
#include <cstdint>

namespace Skill {

void BuffMaxHp::Initialize(const BuffTmpl& tmpl, BuffOwner& owner)
{
    BuffValue::Initialize(tmpl, owner);
    Game::PlayerInfo* hero = BuffUnit::PlayerInfoOf(owner);
    if (hero == nullptr) {
        return;
    }
    // Not yet in the cell: b is the value without this buff.
    const float b = owner.GetBuffValue(valueType, 0.0f);
    const float m = static_cast<float>(hero->maxHp);
    // With maxHp 1000, b 0.25 and value 0.5 the maximum goes from 1250 to 1750, so 1000 health
    // becomes 1500.
    const int32_t newMax = TruncInt((b + value + 1.0f) * m);
    const int32_t oldMax = TruncInt((b + 1.0f) * m);
    const int64_t hp = static_cast<int64_t>(hero->hp) + newMax - oldMax;
    hero->hp = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(hp, newMax), INT32_MIN, INT32_MAX));
}

void BuffMaxHp::OnUnInitialize()
{
    BuffOwner* owner = getOwner();
    Game::PlayerInfo* hero = owner != nullptr ? BuffUnit::PlayerInfoOf(*owner) : nullptr;
    if (hero != nullptr) {
        // Removal pops the buff first: b is the value without it.
        const float b = owner->GetBuffValue(valueType, 0.0f);
        const float m = static_cast<float>(hero->maxHp);
        const int32_t oldMax = TruncInt((b + value + 1.0f) * m);
        const int32_t newMax = TruncInt((b + 1.0f) * m);
        if (oldMax != 0) {
            // Multiplied before dividing, in 64 bits, to keep the ratio: 1500 of 1750 becomes 1500
            // * 1250 / 1750 = 1071.
            const int64_t kept = static_cast<int64_t>(hero->hp) * newMax / oldMax;
            hero->hp = static_cast<int32_t>(std::min<int64_t>(newMax, kept));
        }
    }
    BuffValue::OnUnInitialize();
}

} // namespace Skill
