/*
 * Simulates a rewarded-video service without showing a video: it waits for a set time and then
 * reports a set outcome. ShowRewardedVideo checks availability and starts PlayVideo, which calls
 * _finish after the delay to raise the matching event. Init must have named the rewarded unit
 * first, or the show fails. All calls share one static AdState, and the accessors at the end
 * expose what was passed in.
 */
#include "framework/LocalAdMediationSdk.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Task.h"

#include <algorithm>
#include <cmath>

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
};
AdState& S()
{
    // Allocated once and not deleted, so the references handed out by the accessors stay valid
    // until the process ends.
    static AdState* state = new AdState();
    return *state;
}

std::string Outcome()
{
    const Engine::Json value = Engine::Application::Setting("sdk.ad.rewardedVideo");
    // A setting that is not a string counts as "complete", so by default the reward is given.
    return value.is_string() ? value.get<std::string>() : std::string("complete");
}

int VideoMilliseconds()
{
    const Engine::Json value = Engine::Application::Setting("sdk.ad.videoSeconds");
    const double seconds = value.is_number() ? value.get<double>() : 2.0;
    // Clamping before the conversion keeps the result within int: 1.5 gives 1500, a negative value
    // 0, and the maximum 3600000.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 3600.0) * 1000.0));
}

// The outcome is taken by value because the coroutine resumes after its caller has returned, when
// a reference could dangle.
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
    s.initialized = true;
    s.appKey = std::string(appKey);
    // Calling Init again replaces this answer; without the rewarded unit in the list, no video is
    // available.
    s.rewardedUnit = std::find(adUnits.begin(), adUnits.end(), kRewardedVideo) != adUnits.end();
}

void LocalAdMediationSdk::ShouldTrackNetworkState(bool track) { S().trackNetwork = track; }

void LocalAdMediationSdk::SetMetaData(std::string_view key, std::string_view value)
{
    S().metaData[std::string(key)] = std::string(value);
}

void LocalAdMediationSdk::OnApplicationPause(bool isPaused) { S().paused = isPaused; }

bool LocalAdMediationSdk::IsRewardedVideoAvailable()
{
    const AdState& s = S();
    return s.initialized && s.rewardedUnit && !s.showing && Outcome() != "unavailable";
}

void LocalAdMediationSdk::ShowRewardedVideo()
{
    if (!IsRewardedVideoAvailable()) {
        // This path does not wait: the failure event is raised before the call returns.
        _finish("fail");
        return;
    }
    S().showing = true;
    // Length and outcome are read at the start, so changing the settings during a video does not
    // affect it.
    static_cast<void>(PlayVideo(VideoMilliseconds(), Outcome(), &LocalAdMediationSdk::_finish));
}

void LocalAdMediationSdk::_finish(const std::string& outcome)
{
    AdState& s = S();
    // Cleared before the events are raised, so a handler can start the next video at once.
    s.showing = false;
    if (outcome == "complete") {
        s.rewarded.Invoke();
    } else if (outcome == "dismiss") {
        // Closed before the reward: the service reports nothing.
    } else {
        // Any other outcome, a misspelled one included, is reported as a failure.
        s.showFailed.Invoke(Error{"Rewarded video failed to show", 509});
    }
}

Engine::Event<>& LocalAdMediationSdk::onRewardedVideoRewarded() { return S().rewarded; }
Engine::Event<const LocalAdMediationSdk::Error&>& LocalAdMediationSdk::onRewardedVideoShowFailed()
{
    return S().showFailed;
}

bool LocalAdMediationSdk::isInitialized() { return S().initialized; }
const std::string& LocalAdMediationSdk::appKey() { return S().appKey; }
bool LocalAdMediationSdk::isPaused() { return S().paused; }
bool LocalAdMediationSdk::isShowing() { return S().showing; }
bool LocalAdMediationSdk::tracksNetworkState() { return S().trackNetwork; }
bool LocalAdMediationSdk::adaptersDebug() { return S().adaptersDebug; }
const std::map<std::string, std::string, std::less<>>& LocalAdMediationSdk::metaData() { return S().metaData; }

} // namespace QV
