#pragma once
// Gift offers of the shop: chains in which each gift is offered once the one before it was taken,
// each unlocked by a store purchase or by a number of login days. A gift has a record once it was
// bought or taken; the login-day count rises on the first use of each refresh day.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/container/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "progression/ExtraDropParam.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class MgrShopGift : public Utility::Singleton<MgrShopGift> {
    QV_TYPE_NAME("Game.MgrShopGift")

public:
    class PayGiftTemplate {
    public:
        enum PayType : int { Tp_Pay = 1, Tp_LoginDay = 2 };

        int id = 0;
        // The gift before this one in its chain; 0 starts a chain.
        int pId = 0;
        int payType = 0;
        std::string payParam;
        int payValue = 0;
        ExtraDropParam reward;
        int showIndex = 0;
        QV_JSON(PayGiftTemplate, id, pId, payType, payParam, payValue, reward, showIndex)
    };

    class PayGiftConfig {
    public:
        std::optional<std::vector<PayGiftTemplate>> tmpls;
        QV_JSON(PayGiftConfig, tmpls)
    };

    class GiftInfo {
    public:
        int id = 0;
        bool rewarded = false;
        QV_JSON(GiftInfo, id, rewarded)
    };

    class DataShopGift {
    public:
        int loginDayCount = 0;
        int loginRefreshTime = 0;
        std::optional<std::vector<GiftInfo>> gifts;
        QV_JSON(DataShopGift, loginDayCount, loginRefreshTime, gifts)
    };

    static constexpr const char* DataSaveTag = "data/shopgift";
    static constexpr const char* ConfigPath = "Config/PayGift";

    const PayGiftConfig* payGiftCfg();
    DataShopGift* dataShopGift();
    const PayGiftTemplate* GetPayGiftTemplate(const std::string& payId);
    // Records a completed purchase once.
    void DoPayGiftReward(const PayGiftTemplate* tmpl);
    // Drops taken gifts from the fronts of their chains and lists each chain's current gift.
    bool CaculateCurrentPayGiftTemplate(std::vector<const PayGiftTemplate*>* outList);
    bool IsPayGiftTemplateSelled(int id);
    bool IsPayGiftTemplateRewarded(int id);
    void SetPayGiftTemplateRewarded(int id);

private:
    friend class Utility::Singleton<MgrShopGift>;
    MgrShopGift() = default;

    bool _buildChains();
    GiftInfo* _find(int id);
    GiftInfo& _record(int id);

    std::optional<PayGiftConfig> _payGiftCfg;
    bool _configTried = false;
    std::vector<std::vector<const PayGiftTemplate*>> _payTmplLists;
    // Owned by the save store.
    DataShopGift* _dataShopGift = nullptr;
    // Gift id to its record's position in gifts.
    Utility::OrderedMap<int, size_t> _dataGiftMap;
};

} // namespace Game
