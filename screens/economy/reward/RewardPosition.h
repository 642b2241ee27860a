#pragma once
// One layout of reward slots: where each reward sits and how much the background grows.
#include "engine/Json.h"
#include "engine/Math.h"

#include <vector>

namespace Game {

class RewardPosition {
public:
    std::vector<Engine::Vector2> anchorPos;
    Engine::Vector2 sizeDelta{0.0f, 0.0f};
    QV_JSON(RewardPosition, anchorPos, sizeDelta)

    // The set whose slot count is closest to the reward count; ties keep the earlier set.
    static const RewardPosition* Choose(const std::vector<RewardPosition>& sets, size_t rewardCount);
};

} // namespace Game
