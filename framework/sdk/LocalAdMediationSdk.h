#pragma once
// The device's rewarded-video ad-mediation service, kept local. A shown video ends after
// "sdk.ad.videoSeconds" seconds of real time (default 2) as the host setting "sdk.ad.rewardedVideo"
// says: "complete" (rewarded, the default), "fail" (show failed), "dismiss" (closed before its
// reward: only its closing is reported) or "unavailable" (no video to show). Every shown video
// that ends reports its closing, after its reward when it earned one.
#include "engine/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

class LocalAdMediationSdk {
public:
    static constexpr std::string_view kRewardedVideo = "REWARDED_VIDEO";

    struct Error {
        std::string description;
        int code = 0;
    };

    static void SetAdaptersDebug(bool enabled);
    static void ValidateIntegration();
    static void Init(std::string_view appKey, const std::vector<std::string>& adUnits);
    static void ShouldTrackNetworkState(bool track);
    static void SetMetaData(std::string_view key, std::string_view value);
    static void OnApplicationPause(bool isPaused);

    static bool IsRewardedVideoAvailable();
    // Shows at the default placement.
    static void ShowRewardedVideo();

    static Engine::Event<>& onRewardedVideoRewarded();
    static Engine::Event<const Error&>& onRewardedVideoShowFailed();
    static Engine::Event<>& onRewardedVideoClosed();

    static bool isInitialized();
    static const std::string& appKey();
    static bool isPaused();
    static bool isShowing();
    static bool tracksNetworkState();
    static bool adaptersDebug();
    static const std::map<std::string, std::string, std::less<>>& metaData();

private:
    static void _finish(const std::string& outcome);
};

} // namespace QV
