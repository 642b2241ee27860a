/*
 * Plays rewarded videos without any video: a request waits for the configured time and then raises
 * the events that match the configured outcome. All state, including the three events, sits in one
 * shared AdState, so every caller sees the same service. Init must name the rewarded-video unit
 * before a video counts as available. The requests end in _finish, which is the one place that
 * raises events.
 */
#include "framework/sdk/LocalAdMediationSdk.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Task.h"
#include "framework/sdk/SdkSettings.h"

#include <algorithm>

namespace QV {

namespace {
struct AdState {
    bool initialized = false;
    bool rewardedUnit = false;
    bool adaptersDebug = false;
    bool paused = false;
    bool showing = false;
    bool trackNetwork = false;
    std::string appKey;
    std::map<std::string, std::string, std::less<>> metaData;
    Engine::Event<> rewarded;
    Engine::Event<const LocalAdMediationSdk::Error&> showFailed;
    Engine::Event<> closed;
};
// Created on first use and never deleted, so references handed out by the accessors stay valid
// even during static destruction. The shutdown step assigns a fresh value into the same object.
AdState& S()
{
    static AdState* state = new AdState();
    return *state;
}

std::string Outcome() { return SdkSettings::Text("sdk.ad.rewardedVideo", "complete"); }

// The outcome is taken by value because the coroutine outlives the caller's string; a reference
// would dangle after the wait. The function pointer lets this free function reach the private
// _finish.
Engine::Task<> PlayVideo(int milliseconds, std::string outcome, void (*finish)(const std::string&))
{
    co_await Engine::Delay{milliseconds};
    finish(outcome);
}
} // namespace

void LocalAdMediationSdk::SetAdaptersDebug(bool enabled) { S().adaptersDebug = enabled; }

void LocalAdMediationSdk::ValidateIntegration() { Engine::Debug::Log("AdMediation integration: local video service"); }

void LocalAdMediationSdk::Init(std::string_view appKey, const std::vector<std::string>& adUnits)
{
    AdState& s = S();
    // Only the first Init of a run registers the reset; later ones just replace the key and the
    // units. The reset clears the flag, so the next run registers again.
    if (!s.initialized) {
        // The service serves one runtime.
        Engine::AtRuntimeShutdown([] { S() = AdState{}; });
    }
    s.initialized = true;
    s.appKey = std::string(appKey);
    // Without "REWARDED_VIDEO" in the list this stays false and no video is ever available.
    s.rewardedUnit = std::find(adUnits.begin(), adUnits.end(), kRewardedVideo) != adUnits.end();
}

void LocalAdMediationSdk::ShouldTrackNetworkState(bool track) { S().trackNetwork = track; }

void LocalAdMediationSdk::SetMetaData(std::string_view key, std::string_view value)
{
    S().metaData[std::string(key)] = std::string(value);
}

void LocalAdMediationSdk::OnApplicationPause(bool isPaused)
{
    S().paused = isPaused;
    Engine::Debug::Log(std::string("Ad SDK pause ") + (isPaused ? "True" : "False"));
}

bool LocalAdMediationSdk::IsRewardedVideoAvailable()
{
    const AdState& s = S();
    // The outcome setting is read afresh on each query, so a changed setting takes effect at once.
    return s.initialized && s.rewardedUnit && !s.showing && Outcome() != "unavailable";
}

void LocalAdMediationSdk::ShowRewardedVideo()
{
    if (!IsRewardedVideoAvailable()) {
        _finish("fail");
        return;
    }
    S().showing = true;
    const int milliseconds = SdkSettings::Milliseconds("sdk.ad.videoSeconds", 2.0);
    // The outcome is fixed here, when the video starts; changing the setting during the wait does
    // not affect this video.
    static_cast<void>(PlayVideo(milliseconds, Outcome(), &LocalAdMediationSdk::_finish));
}

void LocalAdMediationSdk::_finish(const std::string& outcome)
{
    AdState& s = S();
    // Cleared before the events, so a handler may already ask for the next video.
    s.showing = false;
    if (outcome == "complete") {
        // The reward must come before the closing: AdMediation counts a video closed before its
        // reward as failed.
        s.rewarded.Invoke();
        s.closed.Invoke();
    } else if (outcome == "lost") {
        // The service dropped the answer: nothing is reported, as after a crash of its own.
    } else if (outcome == "dismiss") {
        // Closed before the reward: only the closing is reported.
        s.closed.Invoke();
    } else {
        // Reached by "fail" and by any word not matched above, so a mistyped setting shows up as a
        // failed video.
        s.showFailed.Invoke(Error{"Rewarded video failed to show", 509});
    }
}

Engine::Event<>& LocalAdMediationSdk::onRewardedVideoRewarded() { return S().rewarded; }
Engine::Event<const LocalAdMediationSdk::Error&>& LocalAdMediationSdk::onRewardedVideoShowFailed()
{
    return S().showFailed;
}
Engine::Event<>& LocalAdMediationSdk::onRewardedVideoClosed() { return S().closed; }

bool LocalAdMediationSdk::isInitialized() { return S().initialized; }
const std::string& LocalAdMediationSdk::appKey() { return S().appKey; }
bool LocalAdMediationSdk::isPaused() { return S().paused; }
bool LocalAdMediationSdk::isShowing() { return S().showing; }
bool LocalAdMediationSdk::tracksNetworkState() { return S().trackNetwork; }
bool LocalAdMediationSdk::adaptersDebug() { return S().adaptersDebug; }
const std::map<std::string, std::string, std::less<>>& LocalAdMediationSdk::metaData() { return S().metaData; }

} // namespace QV
