/*
 * Declares the logging front whose methods share one flag, set by Init and cleared by Close.
 */
#pragma once
// Analytics events to the app-event analytics service. Events logged before its start
// completes, or after Close, are dropped.
#include "engine/Json.h"
#include "framework/core/IService.h"

#include <string>

namespace QV {

class LogAnalytics : public IPauseableService {
public:
    // May return before logging is possible, since the service can finish starting later;
    // hasInit() tells when events get through.
    void Init();
    void Close();
    // Acts only on a resume (false); a pause changes nothing.
    void Pause(bool isPause) override;

    void LogEvent(const std::string& eventType, const Engine::Json& parameters);
    void LogCompletedTutorialEvent(const std::string& tutorName, bool success);
    void LogUnlockedAchievementEvent(const std::string& achievementName);
    void LogInitiatedCheckoutEvent(const std::string& itemId, const std::string& itemType, const std::string& currency,
        double totalPrice, int numItems, bool paymentInfoAvailable);
    void LogPurchaseCancelledEvent(
        const std::string& itemId, const std::string& itemType, const std::string& description, int numItems);
    void LogPurchasedEvent(
        const std::string& itemId, const std::string& itemType, const std::string& currency, double totalPrice, int numItems);
    void LogShowRewardVideoEvent(const std::string& placementName);
    void LogRewardVideoSuccessEvent(const std::string& placementName);
    void LogRewardVideoFailedEvent(const std::string& placementName, const std::string& errorInfo, int errorCode);

    bool hasInit() const { return _hasInit; }

private:
    // Tested first by the log methods. After Close, a new Init sets it again at once if the
    // service is still running.
    bool _hasInit = false;
};

} // namespace QV
