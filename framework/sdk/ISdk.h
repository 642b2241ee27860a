#pragma once
// What the game asks of its publisher edition's outside services: start, pause and close,
// rewarded videos, store purchases and analytics events.
#include "engine/Json.h"

#include <functional>
#include <string>

namespace QV {

class ISdk {
public:
    using RewardVideoListener = std::function<void(const std::string& placementName, bool success)>;
    // Answers whether the purchase was taken care of (the store then reports it as completed).
    using PurchaseCallback = std::function<bool(const std::string& productId, bool success, const std::string& content)>;

    virtual ~ISdk() = default;

    virtual void Init(const std::string& userId) = 0;
    virtual void Close() = 0;
    virtual void Pause(bool isPause) = 0;
    // True while the video is being shown; the listener then hears of its reward or failure.
    virtual bool ShowRewardVideo(const std::string& placementName, RewardVideoListener resultListener) = 0;
    virtual void RegisterPurchaseCallback(PurchaseCallback callback) = 0;
    virtual void PurchaseProduct(const std::string& productId) = 0;
    // `parameters` is a JSON object, or null for none.
    virtual void LogEvent(const std::string& eventType, const Engine::Json& parameters) = 0;
    virtual void LogCompletedTutorialEvent(const std::string& tutorName, bool success) = 0;
    virtual void LogUnlockedAchievementEvent(const std::string& achievementName) = 0;
    virtual void LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType,
        const std::string& currency, double totalPrice, int numItems, bool paymentInfoAvailable) = 0;
    virtual void LogPurchaseCancelledEvent(
        const std::string& itemId, const std::string& itemType, const std::string& description, int numItems) = 0;
    virtual void LogPurchasedEvent(const std::string& itemId, const std::string& itemType, const std::string& currency,
        double totalPrice, int numItems) = 0;
    virtual void LogShowRewardVideoEvent(const std::string& placementName) = 0;
    virtual void LogRewardVideoSuccessEvent(const std::string& placementName) = 0;
    virtual void LogRewardVideoFailedEvent(
        const std::string& placementName, const std::string& errorInfo, int errorCode) = 0;
};

} // namespace QV
