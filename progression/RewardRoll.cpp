/*
 * Rolls rewards from a drop table and credits them, either in two steps, so the caller can use the
 * list in between, or in one.
 */
#include "progression/RewardRoll.h"

#include "progression/ExtraDropContainer.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

std::vector<ExtraDropInstance> RewardRoll::Roll(const ExtraDropParam& drop)
{
    ExtraDropContainer container;
    if (!container.SetExtraDropConfig(drop.configPath)) {
        return {};
    }
    // A roll without a result becomes an empty list, which Apply accepts and credits nothing for.
    return container.DoDrop(drop.dropId, nullptr).value_or(std::vector<ExtraDropInstance>{});
}

void RewardRoll::Apply(const std::vector<ExtraDropInstance>& rewards)
{
    for (const ExtraDropInstance& reward : rewards) {
        ExtraDropMgr::ApplyGameCommonDrop(reward);
    }
}

std::vector<ExtraDropInstance> RewardRoll::RollAndApply(const ExtraDropParam& drop)
{
    std::vector<ExtraDropInstance> rewards = Roll(drop);
    Apply(rewards);
    return rewards;
}

} // namespace Game
