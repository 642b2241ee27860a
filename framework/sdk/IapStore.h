#pragma once
// Store purchases: connects to the store with the game's catalogue, starts purchases and hands
// their results to the registered callback, reporting them to analytics.
#include "framework/sdk/ISdk.h"
#include "framework/sdk/LocalStoreSdk.h"

#include <string>

namespace QV {

class IapStore {
public:
    IapStore() = default;
    IapStore(const IapStore&) = delete;
    IapStore& operator=(const IapStore&) = delete;
    ~IapStore();

    void Init(ISdk* logger);
    void Close();
    // Throws when the store was never started. An empty callback is ignored.
    void RegisterCallback(ISdk::PurchaseCallback callback);
    // Throws when the store connection is not ready.
    void PurchaseProduct(const std::string& productId);

    bool isStarted() const { return _started; }

private:
    bool _onPurchaseComplete(const LocalStoreSdk::Product& product, const std::string& transactionId);
    void _onPurchaseFailed(const LocalStoreSdk::Product& product, const std::string& reason);

    ISdk* _logger = nullptr;
    ISdk::PurchaseCallback _callback;
    bool _started = false;
};

} // namespace QV
