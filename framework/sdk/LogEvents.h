#pragma once
// Names of the analytics events and parameters shared by the SDK layer and its callers.
#include <string_view>

namespace QV {

struct LogEvents {
    static constexpr std::string_view CompletedTutorialEvent = "CompleteTutorial";
    static constexpr std::string_view UnlockedAchievementEvent = "UnlockedAchievement";
    static constexpr std::string_view PurchaseCanceledEvent = "PurchaseCanceled";
    static constexpr std::string_view ShowRewardVideoEvent = "ShowRewardVideo";
    static constexpr std::string_view RewardVideoSuccessEvent = "RewardVideoSuccess";
    static constexpr std::string_view RewardVideoFailedEvent = "rewardVideoFailed";
    static constexpr std::string_view MainParam = "MainParam";
    static constexpr std::string_view ParamA = "ParamA";
    static constexpr std::string_view ParamB = "ParamB";
    static constexpr std::string_view ParamC = "ParamC";
};

} // namespace QV
