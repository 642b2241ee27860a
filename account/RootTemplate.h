#pragma once
// The account table: action-point regeneration and purchases, and one row per account level.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class RootTemplate {
    QV_TYPE_NAME("Game.RootTemplate")

public:
    class LevelExpInfo {
    public:
        int32_t maxExp = 0;
        std::string desc;
        int32_t rewardDiamond = 0;
        // Absent: the reward cannot be doubled.
        std::optional<std::string> doubleAdvId;
        // Not in the table: the first level from this one on whose row has a description.
        int32_t nextDescLevel = 0;

        QV_JSON(LevelExpInfo, maxExp, desc, rewardDiamond, doubleAdvId)
    };

    int32_t acPointAdd = 0;
    int32_t acPointAddTime = 0;
    int32_t acPointMax = 0;
    int32_t acPointBuyCost = 0;
    int32_t acPointBuyValue = 0;
    int32_t acPointAdvValue = 0;
    int32_t acPointAdvDaily = 0;
    // Row k is account level k + 1.
    std::optional<std::vector<LevelExpInfo>> levelExps;

    int32_t GetRealAcPointMax() const;
    // Fills every row's nextDescLevel.
    void CaculateNextDescLevels();

    QV_JSON(RootTemplate, acPointAdd, acPointAddTime, acPointMax, acPointBuyCost, acPointBuyValue, acPointAdvValue,
        acPointAdvDaily, levelExps)
};

} // namespace Game
