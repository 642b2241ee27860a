/*
 * Declares the ISdk implementation whose calls end in the log instead of in a service. Callers
 * normally hold it as an ISdk; code that wants to play out a video's result needs the concrete
 * type, because that one method is not part of the interface. It can start and close freely, since
 * Init and Pause do nothing.
 */
#pragma once
// An SDK that only logs each call; a stand-in for working without the outside services.
#include "framework/sdk/ISdk.h"

namespace QV {

class EditorSdk final : public ISdk {
public:
    void Init(const std::string& userId) override;
    void Close() override;
    void Pause(bool isPause) override;
    // True, and the listener is never called.
    bool ShowRewardVideo(const std::string& placementName, RewardVideoListener resultListener) override;
    // Not an override. ShowRewardVideo keeps no listener, so the caller passes it again here,
    // together with the result that it should hear.
    void ShowRewardVideoSuccess(const std::string& placementName, const RewardVideoListener& resultListener, bool res);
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

private:
    // Held from RegisterPurchaseCallback until Close, which releases whatever the callback
    // captured.
    PurchaseCallback _purchaseCallback;
};

} // namespace QV
