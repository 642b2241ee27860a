/*
 * Declares the ISdk implementation that owns its three services by value, so they live exactly as
 * long as it does. Game code uses the interface, while the two read-only accessors let a holder of
 * the concrete type look at the analytics and store state.
 */
#pragma once
// The SDK of the international edition: analytics, rewarded videos and store purchases.
#include "framework/sdk/AdMediation.h"
#include "framework/sdk/IapStore.h"
#include "framework/sdk/ISdk.h"
#include "framework/sdk/LogAnalytics.h"

namespace QV {

// Cannot be copied, since AdMediation and IapStore delete their copy operations. That matters
// because both are given this object's address in Init, and a copy would leave them pointing at
// the old one.
class InternationalSdk final : public ISdk {
public:
    void Init(const std::string& userId) override;
    void Close() override;
    void Pause(bool isPause) override;
    bool ShowRewardVideo(const std::string& placementName, RewardVideoListener resultListener) override;
    void RegisterPurchaseCallback(PurchaseCallback callback) override;
    void PurchaseProduct(const std::string& productId) override;
    void LogEvent(const std::string& eventType, const Engine::Json& parameters) override;
    void LogCompletedTutorialEvent(const std::string& tutorName, bool success) override;
    void LogUnlockedAchievementEvent(const std::string& achievementName) override;
    void LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType, const std::string& currency,
        double totalPrice, int numItems, bool paymentInfoAvailable) override;
    void LogPurchaseCancelledEvent(
        const std::string& itemId, const std::string& itemType, const std::string& description, int numItems) override;
    void LogPurchasedEvent(const std::string& itemId, const std::string& itemType, const std::string& currency,
        double totalPrice, int numItems) override;
    void LogShowRewardVideoEvent(const std::string& placementName) override;
    void LogRewardVideoSuccessEvent(const std::string& placementName) override;
    void LogRewardVideoFailedEvent(const std::string& placementName, const std::string& errorInfo, int errorCode) override;

    const LogAnalytics& analytics() const { return _log; }
    const IapStore& store() const { return _pay; }

private:
    // Members are destroyed in reverse order, so analytics, declared first, outlives the two that
    // report through it.
    LogAnalytics _log;
    AdMediation _ad;
    IapStore _pay;
};

} // namespace QV
