#pragma once
// The account's saved record: balances, action points, level, opened functions.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class DataRoot {
    QV_TYPE_NAME("Game.DataRoot")

public:
    int32_t coin = 0;
    int32_t diamond = 0;
    int32_t aether = 0;
    int32_t iron = 0;
    // May stand above the maximum: purchases and rewards add beyond it.
    int32_t acPoint = 0;
    int32_t acPointTime = 0;
    int32_t acPointAdvCount = 0;
    int32_t acPointAdvTime = 0;
    int32_t selectChapterId = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t levelRewarded = 0;
    int32_t createTime = 0;
    // 31 function ids a word; the top bit of a word is never used.
    std::optional<std::vector<int32_t>> funcOpend;
    int32_t paymentTimes = 0;

    QV_JSON(DataRoot, coin, diamond, aether, iron, acPoint, acPointTime, acPointAdvCount, acPointAdvTime,
        selectChapterId, level, exp, levelRewarded, createTime, funcOpend, paymentTimes)
};

} // namespace Game
