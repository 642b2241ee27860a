#pragma once
// A diamond pack of the shop. The purchase bookkeeping grants a bought pack through
// DoPayDiamondReward; the first purchase of a pack doubles its diamonds.
#include "account/MgrData.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class ShopDiamond : public Engine::Component {
    QV_COMPONENT(ShopDiamond, Engine::Component, "Game.ShopDiamond")
    QV_FIELDS(payId, txtDiamond, txtDoubleDiamond, ndDouble)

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

    // The pack's store product, set in the scene.
    std::string payId;
    Engine::Ref<Engine::Graphic> txtDiamond;
    Engine::Ref<Engine::Graphic> txtDoubleDiamond;
    // The first-purchase bonus badge.
    Engine::Ref<Engine::RectTransform> ndDouble;

    void Awake() override;
    // Redrawn on every write of the account: a purchase confirmed after the busy popup gave up
    // still takes the first-purchase badge away.
    void OnEnable() override;
    void OnDisable() override;
    // The pack's buy button.
    void DoPurchase();

    static const PayDiamondTemplate* GetPayDiamondTemplate(const std::string& payId);
    static void DoPayDiamondReward(const PayDiamondTemplate* payTmpl);

    // The diamonds the last diamond purchase granted, for the shop's fly animation.
    static int payRewardDiamond() { return _payRewardDiamond; }

private:
    void _update();

    const PayDiamondTemplate* _payTmpl = nullptr;
    MgrData::ListenerId _listener{};
    static inline std::optional<std::map<std::string, PayDiamondTemplate, std::less<>>> _payDiamondTmpls;
    static inline int _payRewardDiamond = 0;
};

} // namespace Game
