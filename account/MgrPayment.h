#pragma once
// Purchase bookkeeping: one store purchase at a time behind the busy popup, the routine that
// grants each product's goods, and the ids of rewarded orders kept in numbered history files so
// that every order is granted once. Created by the boot loader right after the login, so that
// its result callback is in place before the main scene opens; results may also arrive for
// orders nobody waits for (re-deliveries of earlier purchases).
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/Singleton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class MgrPayment : public Utility::Singleton<MgrPayment> {
    QV_TYPE_NAME("Game.MgrPayment")

public:
    class PaymentHistroy {
    public:
        std::string orderId;
        // The current product id.
        std::string payId;
        QV_JSON(PaymentHistroy, orderId, payId)
    };

    class PaymentData {
    public:
        std::optional<std::vector<PaymentHistroy>> histroys;
        QV_JSON(PaymentData, histroys)
    };

    using RewardFunc = std::function<void(const std::string& payId)>;
    // Whether the routine has something to grant for the product (its row exists, the gift is
    // still for sale); asked before the order is recorded.
    using CanGrantFunc = std::function<bool(const std::string& payId)>;
    using Action = std::function<void()>;

    static constexpr const char* DataSaveTag = "data/payment";
    static constexpr int DataSaveHistroyAmount = 40;

    static constexpr const char* Pay_Gift1 = "quarnel.supervaluebundles.new";
    static constexpr const char* Pay_Diamond_1 = "quarnel.80gems.new";
    static constexpr const char* Pay_Diamond_2 = "quarnel.500gems.new";
    static constexpr const char* Pay_Diamond_3 = "quarnel.1200gems.new";
    static constexpr const char* Pay_Diamond_4 = "quarnel.2500gems.new";
    static constexpr const char* Pay_Diamond_5 = "quarnel.6500gems.new";
    static constexpr const char* Pay_Diamond_6 = "quarnel.14000gems.new";
    static constexpr const char* Pay_UnlockHero_2 = "quarnel.survivor.sophia.new";
    static constexpr const char* Pay_UnlockHero_3 = "quarnel.survivor.jin.new";
    static constexpr const char* Pay_UnlockHero_7 = "quarnel.survivor.camorra.new";
    static constexpr const char* Pay_UnlockHero_9 = "quarnel.survivor.joanna.new";
    static constexpr const char* Pay_UnlockHero_10 = "quarnel.survivor.thiago.new";
    static constexpr const char* Pay_BuyBattlePass = "quarnel.battlepass.new";
    static const std::array<std::string, 4> Pay_BuyDailyGift;
    static const std::array<std::string, 26> Pay_BuyTimeLimitGift;

    // completeFunc (may be empty) runs once the purchase is granted while it is still awaited.
    void DoPay(const std::string& payId, Action completeFunc);
    // One routine per product; a second registration for a product is refused. A product whose
    // canGrant answers false is refused like one without a routine: not recorded, left pending.
    void RegisterPayRewardFunc(const std::string& payId, RewardFunc rewardFunc, CanGrantFunc canGrant = nullptr);
    bool HasPayRewardFunc(const std::string& payId) const { return _paymentRewardMap.count(payId) != 0; }
    // The goods of the product are already the account's (a gift bought, the paid tier of this
    // season, today's daily pack, a sold time-limited gift, an owned hero): DoPay refuses them.
    static bool IsPayAlreadyOwned(const std::string& payId);

    // The store's result: content is the order id on success, an error text on failure. Answers
    // whether the store may confirm the purchase: false leaves it pending, to be delivered again.
    bool _onPayResult(const std::string& payId, bool result, const std::string& content);
    bool _isPayRewarded(const std::string& orderId);
    // False when the account counts as many rewarded orders as the history would hold with this
    // one: the order is neither recorded nor granted, and stays pending at the store.
    bool _addPayHistroy(const std::string& orderId, const std::string& payId);
    // Every order id the history knows, in order.
    std::vector<std::string> KnownOrderIds();

    // The current form of a product id of an older release (the id itself when it has none).
    std::string CurrentPayId(const std::string& payId) const;
    const std::optional<std::string>& waitPayId() const { return _waitPayId; }

private:
    friend class Utility::Singleton<MgrPayment>;
    MgrPayment();
    ~MgrPayment();

    void _registerRewardFuncs();
    void _loadHistory();
    // A history holding fewer orders than the account counts lost some: the ids still readable in
    // its set-aside copies are known again, the rest are counted as known (written off).
    void _recoverLostOrders();
    // Appends to the newest history file, beginning the next one when it is full.
    bool _record(const std::string& orderId, const std::string& payId);
    void _endWait(const std::string& payId, bool runComplete);
    static std::string _historyKey(int number);

    std::map<std::string, std::string, std::less<>> _oldPayIdMap;
    struct PayReward {
        RewardFunc grant;
        CanGrantFunc canGrant;
    };
    std::map<std::string, PayReward, std::less<>> _paymentRewardMap;
    std::optional<std::string> _waitPayId;
    Action _waitCompleteFunc;
    // Owned by the save store.
    PaymentData* _payData = nullptr;
    int _payDataCount = 0;
    std::set<std::string, std::less<>> _payOrderIdMap;
    // Orders the account counts whose ids went with a lost history file.
    int64_t _lostOrders = 0;
    bool _historyLoaded = false;
};

} // namespace Game
