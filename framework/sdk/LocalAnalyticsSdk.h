#pragma once
// The device's app-event analytics service, kept local: every event is appended as one JSON line
// to "analytics.log" under the persistent-data path and written to the engine log.
#include "engine/Json.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace QV {

class LocalAnalyticsSdk {
public:
    // The service's standard events and parameters.
    static constexpr std::string_view kActivatedApp = "ActivatedApp";
    static constexpr std::string_view kCompletedTutorial = "CompletedTutorial";
    static constexpr std::string_view kUnlockedAchievement = "UnlockedAchievement";
    static constexpr std::string_view kInitiatedCheckout = "InitiatedCheckout";
    static constexpr std::string_view kPurchased = "Purchased";
    static constexpr std::string_view kParamContentId = "ContentId";
    static constexpr std::string_view kParamContentType = "ContentType";
    static constexpr std::string_view kParamSuccess = "Success";
    static constexpr std::string_view kParamDescription = "Description";
    static constexpr std::string_view kParamNumItems = "NumItems";
    static constexpr std::string_view kParamPaymentInfoAvailable = "PaymentInfoAvailable";
    static constexpr std::string_view kParamCurrency = "Currency";

    static bool IsInitialized();
    // The local service is ready at once; the completion runs before Init returns.
    static void Init(const std::function<void()>& onInitComplete);
    static void ActivateApp();
    static void LogAppEvent(std::string_view eventName, std::optional<float> valueToSum, const Engine::Json& parameters);
    static void LogPurchase(float amount, std::string_view currency, const Engine::Json& parameters);

    static std::filesystem::path LogFile();

private:
    static void _write(Engine::Json record);

    static inline bool _initialized = false;
};

} // namespace QV
