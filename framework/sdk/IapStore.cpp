/*
 * Sits between the game and the local store: it connects a pair of handlers, forwards purchase
 * requests and turns each store answer into a callback call and an analytics event. Init must
 * succeed before a callback can be registered or a product bought. The _started flag records that
 * connection and decides whether there is anything to disconnect.
 */
#include "framework/sdk/IapStore.h"

#include "engine/Log.h"

#include <stdexcept>

namespace QV {

IapStore::~IapStore()
{
    if (_started) {
        LocalStoreSdk::Disconnect();
    }
}

void IapStore::Init(ISdk* logger)
{
    // Kept as a raw pointer, so the logger must outlive this object or at least its connection.
    _logger = logger;
    if (LocalStoreSdk::Catalog().empty()) {
        Engine::Debug::LogError("Catalog is empty. PayService can't initialize!");
        return;
    }
    // Both handlers capture this, which is why Close and the destructor disconnect before the
    // object goes away.
    LocalStoreSdk::Connect(LocalStoreSdk::Listener{
        [this](const LocalStoreSdk::Product& p, const std::string& tx) { return _onPurchaseComplete(p, tx); },
        [this](const LocalStoreSdk::Product& p, const std::string& reason) { _onPurchaseFailed(p, reason); },
    });
    _started = true;
}

void IapStore::Close()
{
    _callback = nullptr;
    if (_started) {
        LocalStoreSdk::Disconnect();
    }
    _started = false;
}

void IapStore::RegisterCallback(ISdk::PurchaseCallback callback)
{
    if (!_started) {
        throw std::runtime_error("Service hasn't initialized when calling RegisterCallback()");
    }
    if (callback) {
        _callback = std::move(callback);
    }
}

void IapStore::PurchaseProduct(const std::string& productId)
{
    if (!_started || !LocalStoreSdk::IsReady()) {
        throw std::runtime_error("Service state error!");
    }
    LocalStoreSdk::Purchase(productId);
    // An id missing from the catalogue is still logged, with empty title and currency and a price
    // of 0.
    const auto product = LocalStoreSdk::FindProduct(productId).value_or(LocalStoreSdk::Product{productId, "", "", 0.0});
    if (_logger != nullptr) {
        _logger->LogInitiatedCheckoutEvent(productId, product.title, product.currency, product.price, 1, true);
    }
}

bool IapStore::_onPurchaseComplete(const LocalStoreSdk::Product& product, const std::string& transactionId)
{
    // The callback may lead to Close, which clears _callback; the local copy stays alive while it
    // runs.
    const ISdk::PurchaseCallback callback = _callback;
    // With no callback the answer is false: no purchase event is logged and the store leaves the
    // order pending.
    const bool taken = callback && callback(product.id, true, transactionId);
    if (taken && _logger != nullptr) {
        _logger->LogPurchasedEvent(product.id, product.title, product.currency, product.price, 1);
    }
    return taken;
}

void IapStore::_onPurchaseFailed(const LocalStoreSdk::Product& product, const std::string& reason)
{
    if (_logger != nullptr) {
        _logger->LogPurchaseCancelledEvent(product.id, product.title, reason, 1);
    }
    const ISdk::PurchaseCallback callback = _callback;
    if (callback) {
        callback(product.id, false, reason);
    }
}

} // namespace QV
