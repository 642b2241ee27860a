/*
 * Turns the whole SDK interface into lines in the engine log, so the game can run with no ad,
 * store or analytics service behind it. Most calls go through one small formatter that writes the
 * operation name and its first argument; event parameters are flattened to text first. Results are
 * not produced here on their own: a caller holding the concrete class delivers a video's result
 * through ShowRewardVideoSuccess.
 */
#include "framework/sdk/EditorSdk.h"

#include "engine/Log.h"

namespace QV {

namespace {
void Line(const char* operation, const std::string& first) { Engine::Debug::Log(std::string(operation) + " " + first); }

// Flattens the top level of a JSON object: {"level":3,"mode":"hard"} becomes "level=3,mode=hard".
// Null or any other non-object gives an empty text.
std::string Pairs(const Engine::Json& parameters)
{
    std::string text;
    if (!parameters.is_object()) {
        return text;
    }
    for (const auto& [key, value] : parameters.items()) {
        // A pair holds at least its "=", so the text is empty only before the first pair and no
        // comma leads.
        if (!text.empty()) {
            text += ",";
        }
        // A string is taken raw because dump() would wrap it in quotes; numbers, booleans and
        // nested values use their JSON text.
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}
} // namespace

void EditorSdk::Init(const std::string&) {}
void EditorSdk::Close() { _purchaseCallback = nullptr; }
void EditorSdk::Pause(bool) {}

bool EditorSdk::ShowRewardVideo(const std::string& placementName, RewardVideoListener)
{
    Line("ShowRewardVideo", placementName);
    return true;
}

void EditorSdk::ShowRewardVideoSuccess(
    const std::string& placementName, const RewardVideoListener& resultListener, bool res)
{
    // Calling an empty std::function throws, so a missing listener is skipped.
    if (resultListener) {
        resultListener(placementName, res);
    }
}

void EditorSdk::RegisterPurchaseCallback(PurchaseCallback callback) { _purchaseCallback = std::move(callback); }
void EditorSdk::PurchaseProduct(const std::string& productId) { Line("PurchaseProduct", productId); }

void EditorSdk::LogEvent(const std::string& eventType, const Engine::Json& parameters)
{
    Line("LogEvent", eventType + " " + Pairs(parameters));
}

void EditorSdk::LogCompletedTutorialEvent(const std::string& tutorName, bool)
{
    Line("LogCompletedTutorialEvent", tutorName);
}

void EditorSdk::LogUnlockedAchievementEvent(const std::string& achievementName)
{
    Line("LogUnlockedAchievementEvent", achievementName);
}

void EditorSdk::LogInitiatedCheckoutEvent(
    const std::string& itemId, const std::string&, const std::string&, double, int, bool)
{
    Line("LogInitiatedCheckoutEvent", itemId);
}

void EditorSdk::LogPurchaseCancelledEvent(const std::string& itemId, const std::string&, const std::string&, int)
{
    Line("LogPurchaseCancelledEvent", itemId);
}

void EditorSdk::LogPurchasedEvent(const std::string& itemId, const std::string&, const std::string&, double, int)
{
    Line("LogPurchasedEvent", itemId);
}

void EditorSdk::LogShowRewardVideoEvent(const std::string& placementName)
{
    Line("LogShowRewardVideoEvent", placementName);
}

void EditorSdk::LogRewardVideoSuccessEvent(const std::string& placementName)
{
    Line("LogRewardVideoSuccessEvent", placementName);
}

void EditorSdk::LogRewardVideoFailedEvent(const std::string& placementName, const std::string&, int)
{
    Line("LogRewardVideoFailedEvent", placementName);
}

} // namespace QV
