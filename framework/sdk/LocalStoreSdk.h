#pragma once
// The platform's store purchase service, kept local. Its catalogue is the host setting
// "sdk.store.catalog" (a list of {id, title, currency, price}); a purchase ends after
// "sdk.store.purchaseSeconds" seconds of real time (default 1) as "sdk.store.purchaseResult" says:
// "complete" (the default), "fail" or "cancel". A product outside the catalogue fails.
#include "engine/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

class LocalStoreSdk {
public:
    static constexpr std::string_view kUserCancelled = "UserCancelled";
    static constexpr std::string_view kPaymentDeclined = "PaymentDeclined";
    static constexpr std::string_view kProductUnavailable = "ProductUnavailable";

    struct Product {
        std::string id;
        std::string title;
        std::string currency;
        double price = 0.0;
        QV_JSON(Product, id, title, currency, price)
    };

    struct Listener {
        // Answers whether the purchase may be confirmed.
        std::function<bool(const Product&, const std::string& transactionId)> onPurchaseComplete;
        std::function<void(const Product&, const std::string& reason)> onPurchaseFailed;
    };

    static std::vector<Product> Catalog();
    static std::optional<Product> FindProduct(std::string_view productId);

    static void Connect(Listener listener);
    static void Disconnect();
    // Connected and no purchase under way.
    static bool IsReady();
    static void Purchase(std::string_view productId);
    // The order ids the game has granted. A lost or damaged counter carries on after the highest
    // of this store's ids among them, so that an id never repeats on the install. Empty: none;
    // dropped with the connection.
    static void SetKnownOrders(std::function<std::vector<std::string>()> knownOrders);

private:
    static void _finish(const std::string& productId, const std::string& outcome);
    // Empty (logged) when no id is left to give.
    static std::optional<std::string> _nextTransactionId();
    // The highest number of this store's ids the game knows (0 for none).
    static long long _highestKnownOrder();
};

} // namespace QV
