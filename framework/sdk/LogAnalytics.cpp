/*
 * Turns the layer's typed log calls into events of the local analytics service, each with its
 * parameters packed into a JSON object. Init opens a gate, _hasInit, at once when the service
 * already runs and otherwise from its start callback; Close shuts the gate without touching the
 * service. The log methods test that gate first and return silently while it is shut, so nothing
 * is kept for later. Pause asks the service for its state instead of the gate.
 */
#include "framework/sdk/LogAnalytics.h"

#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/sdk/LogEvents.h"

namespace QV {

using Sdk = LocalAnalyticsSdk;

void LogAnalytics::Init()
{
    if (Sdk::IsInitialized()) {
        Sdk::ActivateApp();
        // Already started by an earlier run of the layer: logging goes on.
        _hasInit = true;
        return;
    }
    // The callback captures a bare this, so this object must still be alive when the service
    // finishes starting.
    Sdk::Init([this] {
        Sdk::ActivateApp();
        _hasInit = true;
    });
}

void LogAnalytics::Close() { _hasInit = false; }

void LogAnalytics::Pause(bool isPause)
{
    // Only the return from a pause counts as an activation. Before the service has started nothing
    // is sent, because Init's callback activates the app itself.
    if (!isPause && Sdk::IsInitialized()) {
        Sdk::ActivateApp();
    }
}

void LogAnalytics::LogEvent(const std::string& eventType, const Engine::Json& parameters)
{
    if (!_hasInit) {
        return;
    }
    // The nullopt stands where the checkout event passes its total price: this event carries no
    // amount.
    Sdk::LogAppEvent(eventType, std::nullopt, parameters);
}

void LogAnalytics::LogCompletedTutorialEvent(const std::string& tutorName, bool success)
{
    if (!_hasInit) {
        return;
    }
    Engine::Json p;
    p[std::string(Sdk::kParamContentId)] = tutorName;
    // The flag travels as the number 1 or 0, not as a JSON boolean.
    p[std::string(Sdk::kParamSuccess)] = success ? 1 : 0;
    Sdk::LogAppEvent(Sdk::kCompletedTutorial, std::nullopt, p);
}

void LogAnalytics::LogUnlockedAchievementEvent(const std::string& achievementName)
{
    if (!_hasInit) {
        return;
    }
    Engine::Json p;
    p[std::string(Sdk::kParamDescription)] = achievementName;
    Sdk::LogAppEvent(Sdk::kUnlockedAchievement, std::nullopt, p);
}

void LogAnalytics::LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType,
    const std::string& currency, double totalPrice, int numItems, bool paymentInfoAvailable)
{
    if (!_hasInit) {
        return;
    }
    Engine::Json p;
    p[std::string(Sdk::kParamContentId)] = itemId;
    p[std::string(Sdk::kParamContentType)] = itemType;
    p[std::string(Sdk::kParamNumItems)] = numItems;
    p[std::string(Sdk::kParamPaymentInfoAvailable)] = paymentInfoAvailable ? 1 : 0;
    p[std::string(Sdk::kParamCurrency)] = currency;
    // The total narrows to float, which keeps about seven significant digits: 16777217 would be
    // sent as 16777216.
    Sdk::LogAppEvent(Sdk::kInitiatedCheckout, static_cast<float>(totalPrice), p);
}

void LogAnalytics::LogPurchaseCancelledEvent(
    const std::string& itemId, const std::string& itemType, const std::string& description, int numItems)
{
    if (!_hasInit) {
        return;
    }
    Engine::Json p;
    p[std::string(Sdk::kParamContentId)] = itemId;
    p[std::string(Sdk::kParamContentType)] = itemType;
    p[std::string(Sdk::kParamDescription)] = description;
    p[std::string(Sdk::kParamNumItems)] = numItems;
    Sdk::LogAppEvent(LogEvents::PurchaseCanceledEvent, std::nullopt, p);
}

void LogAnalytics::LogPurchasedEvent(
    const std::string& itemId, const std::string& itemType, const std::string& currency, double totalPrice, int numItems)
{
    if (!_hasInit) {
        return;
    }
    Engine::Json p;
    p[std::string(Sdk::kParamNumItems)] = numItems;
    p[std::string(Sdk::kParamContentType)] = itemType;
    p[std::string(Sdk::kParamContentId)] = itemId;
    p[std::string(Sdk::kParamCurrency)] = currency;
    // A purchase has its own service call instead of an event name. The currency goes both as an
    // argument and among the parameters.
    Sdk::LogPurchase(static_cast<float>(totalPrice), currency, p);
}

void LogAnalytics::LogShowRewardVideoEvent(const std::string& placementName)
{
    if (!_hasInit) {
        return;
    }
    // The key "Placement" is spelled out in all three reward video events, so renaming it means
    // changing each of them.
    Sdk::LogAppEvent(LogEvents::ShowRewardVideoEvent, std::nullopt, Engine::Json{{"Placement", placementName}});
}

void LogAnalytics::LogRewardVideoSuccessEvent(const std::string& placementName)
{
    if (!_hasInit) {
        return;
    }
    Sdk::LogAppEvent(LogEvents::RewardVideoSuccessEvent, std::nullopt, Engine::Json{{"Placement", placementName}});
}

void LogAnalytics::LogRewardVideoFailedEvent(
    const std::string& placementName, const std::string& errorInfo, int errorCode)
{
    if (!_hasInit) {
        return;
    }
    Sdk::LogAppEvent(LogEvents::RewardVideoFailedEvent, std::nullopt,
        Engine::Json{{"Placement", placementName}, {"ErrorInfo", errorInfo}, {"ErrorCode", errorCode}});
}

} // namespace QV
