/*
 * Picks the slot set nearest in size to a reward count; the result points into the caller's
 * vector, or is null when that is empty.
 */
#include "screens/economy/reward/RewardPosition.h"

#include <cstdlib>

namespace Game {

const RewardPosition* RewardPosition::Choose(const std::vector<RewardPosition>& sets, size_t rewardCount)
{
    const RewardPosition* best = nullptr;
    // Signed on purpose: 2 minus 3 in size_t would wrap to a huge distance.
    const auto distance = [rewardCount](const RewardPosition& set) {
        return std::llabs(static_cast<long long>(rewardCount) - static_cast<long long>(set.anchorPos.size()));
    };
    for (const RewardPosition& set : sets) {
        if (best == nullptr || distance(set) < distance(*best)) {
            best = &set;
        }
    }
    return best;
}

} // namespace Game
