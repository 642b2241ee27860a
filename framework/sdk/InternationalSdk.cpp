/*
 * Joins analytics, rewarded videos and the store behind the one ISdk interface by forwarding each
 * call to the member responsible. The traffic also runs backwards: the video and store members
 * receive this object as their logger, so the store's checkout, purchase and cancellation reports
 * come back through the Log methods here and end in the analytics member. That loop sets the order
 * in which the members start and stop.
 */
#include "framework/sdk/InternationalSdk.h"

namespace QV {

void InternationalSdk::Init(const std::string& /*userId*/)
{
    // Analytics starts first, because the other two are handed this object to report through.
    _log.Init();
    _ad.Init(this);
    // With an empty catalogue the store logs an error and stays unstarted; Init still returns
    // normally, but RegisterPurchaseCallback and PurchaseProduct then throw std::runtime_error.
    _pay.Init(this);
}

void InternationalSdk::Close()
{
    _ad.Close();
    _pay.Close();
    // Analytics closes last, once the store has disconnected and can no longer send it a report.
    _log.Close();
}

void InternationalSdk::Pause(bool isPause) { _ad.Pause(isPause); }

bool InternationalSdk::ShowRewardVideo(const std::string& placementName, RewardVideoListener resultListener)
{
    return _ad.ShowRewardVideo(placementName, std::move(resultListener));
}

void InternationalSdk::RegisterPurchaseCallback(PurchaseCallback callback) { _pay.RegisterCallback(std::move(callback)); }
void InternationalSdk::PurchaseProduct(const std::string& productId) { _pay.PurchaseProduct(productId); }

void InternationalSdk::LogEvent(const std::string& eventType, const Engine::Json& parameters)
{
    _log.LogEvent(eventType, parameters);
}

void InternationalSdk::LogCompletedTutorialEvent(const std::string& tutorName, bool success)
{
    _log.LogCompletedTutorialEvent(tutorName, success);
}

void InternationalSdk::LogUnlockedAchievementEvent(const std::string& achievementName)
{
    _log.LogUnlockedAchievementEvent(achievementName);
}

void InternationalSdk::LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType,
    const std::string& currency, double totalPrice, int numItems, bool paymentInfoAvailable)
{
    _log.LogInitiatedCheckoutEvent(itemId, itemType, currency, totalPrice, numItems, paymentInfoAvailable);
}

void InternationalSdk::LogPurchaseCancelledEvent(
    const std::string& itemId, const std::string& itemType, const std::string& description, int numItems)
{
    _log.LogPurchaseCancelledEvent(itemId, itemType, description, numItems);
}

void InternationalSdk::LogPurchasedEvent(
    const std::string& itemId, const std::string& itemType, const std::string& currency, double totalPrice, int numItems)
{
    _log.LogPurchasedEvent(itemId, itemType, currency, totalPrice, numItems);
}

void InternationalSdk::LogShowRewardVideoEvent(const std::string& placementName)
{
    _log.LogShowRewardVideoEvent(placementName);
}

void InternationalSdk::LogRewardVideoSuccessEvent(const std::string& placementName)
{
    _log.LogRewardVideoSuccessEvent(placementName);
}

void InternationalSdk::LogRewardVideoFailedEvent(
    const std::string& placementName, const std::string& errorInfo, int errorCode)
{
    _log.LogRewardVideoFailedEvent(placementName, errorInfo, errorCode);
}

} // namespace QV
