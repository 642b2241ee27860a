#pragma once
// A diamond pack of the shop. The purchase bookkeeping grants a bought pack through
// DoPayDiamondReward; the first purchase of a pack doubles its diamonds.
#include "engine/Json.h"
#include "engine/TypeName.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class ShopDiamond {
    QV_TYPE_NAME("Game.ShopDiamond")

public:
    class PayDiamondTemplate {
    public:
        // The store product id, unique in the table.
        std::string payId;
        std::string payCost;
        // The account function that records the pack's first purchase.
        int firstKeyId = 0;
        int rewardDiamond = 0;
        QV_JSON(PayDiamondTemplate, payId, payCost, firstKeyId, rewardDiamond)
    };

    class PayDiamondConfig {
    public:
        std::optional<std::vector<PayDiamondTemplate>> cfgs;
        QV_JSON(PayDiamondConfig, cfgs)
    };

    static constexpr const char* ConfigPath = "Config/PayDiamond";

    static const PayDiamondTemplate* GetPayDiamondTemplate(const std::string& payId);
    static void DoPayDiamondReward(const PayDiamondTemplate* payTmpl);

    // The diamonds the last diamond purchase granted, for the shop's fly animation.
    static int payRewardDiamond() { return _payRewardDiamond; }

private:
    static inline std::optional<std::map<std::string, PayDiamondTemplate, std::less<>>> _payDiamondTmpls;
    static inline int _payRewardDiamond = 0;
};

} // namespace Game
