/*
 * Connects the game's rewarded-video requests to the ad service and passes the outcome to the
 * caller's listener. Init starts the service, subscribes to its reward, failure and close events
 * and sets the user flags; ShowRewardVideo stores the placement and listener that those events
 * read later. The _answered flag ties the events together, so that a close with no result before
 * it is reported as a failure.
 */
#include "framework/sdk/AdMediation.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/sdk/LocalAdMediationSdk.h"
#include "framework/sdk/SdkParameters.h"

namespace QV {

using Sdk = LocalAdMediationSdk;

// The handlers capture this object, so they must be removed before it goes.
AdMediation::~AdMediation() { _unsubscribe(); }

void AdMediation::Init(ISdk* logger)
{
    _logger = logger;
    Engine::Debug::Log("---------- AdMediation Init ----------");
    if (Engine::Application::isDebugBuild()) {
        Sdk::SetAdaptersDebug(true);
        Sdk::ValidateIntegration();
    }
    Sdk::Init(SdkParameters::AdAppKey(), {std::string(Sdk::kRewardedVideo)});
    // Old handlers go first, or a second Init would make one event answer twice.
    _unsubscribe();
    _rewardedId = Sdk::onRewardedVideoRewarded().Add([this] { _onRewarded(); });
    _failedId = Sdk::onRewardedVideoShowFailed().Add(
        [this](const Sdk::Error& error) { _onShowFailed(error.description, error.code); });
    _closedId = Sdk::onRewardedVideoClosed().Add([this] { _onClosed(); });
    Sdk::ShouldTrackNetworkState(true);
    // Neither child-directed, under the age of consent nor age-restricted, unless the host
    // setting says the user is.
    const Engine::Json restricted = Engine::Application::Setting("sdk.ad.userRestricted");
    // A missing or non-boolean setting gives "false".
    const char* flag = (restricted.is_boolean() && restricted.get<bool>()) ? "true" : "false";
    Sdk::SetMetaData("Network1_ChildDirected", flag);
    Sdk::SetMetaData("Network2_UnderAgeOfConsent", flag);
    Sdk::SetMetaData("Network3_AgeRestricted", flag);
}

void AdMediation::Close() { _unsubscribe(); }

void AdMediation::_unsubscribe()
{
    // Zero means not subscribed, so running this again, as Close followed by the destructor does,
    // removes nothing twice.
    if (_rewardedId != 0) {
        Sdk::onRewardedVideoRewarded().Remove(_rewardedId);
        _rewardedId = 0;
    }
    if (_failedId != 0) {
        Sdk::onRewardedVideoShowFailed().Remove(_failedId);
        _failedId = 0;
    }
    if (_closedId != 0) {
        Sdk::onRewardedVideoClosed().Remove(_closedId);
        _closedId = 0;
    }
}

void AdMediation::Pause(bool isPause) { Sdk::OnApplicationPause(isPause); }

bool AdMediation::ShowRewardVideo(const std::string& placementName, ISdk::RewardVideoListener resultListener)
{
    // The listener is neither stored nor called on this path; the caller learns of the refusal
    // from the return value.
    if (!Sdk::IsRewardedVideoAvailable()) {
        Engine::Debug::LogError("No Available RewardedVideo.");
        return false;
    }
    _placementName = placementName;
    _rewardVideoResultListener = std::move(resultListener);
    // Placement, listener and flag are set before the show call, so they are ready even if an
    // event arrives during it.
    _answered = false;
    // The service shows at its default placement; the name is the game's own label.
    Sdk::ShowRewardedVideo();
    if (_logger != nullptr) {
        _logger->LogShowRewardVideoEvent(placementName);
    }
    return true;
}

void AdMediation::_onRewarded()
{
    // Set before the listener runs: if the listener shows the next video, that call clears the
    // flag, and setting it afterwards would mark the new video as answered.
    _answered = true;
    // Copies: the listener may show the next video, which replaces both.
    const std::string placement = _placementName;
    const ISdk::RewardVideoListener listener = _rewardVideoResultListener;
    if (listener) {
        listener(placement, true);
    }
    if (_logger != nullptr) {
        _logger->LogRewardVideoSuccessEvent(placement);
    }
}

void AdMediation::_onShowFailed(const std::string& description, int code)
{
    _answered = true;
    const std::string placement = _placementName;
    const ISdk::RewardVideoListener listener = _rewardVideoResultListener;
    if (listener) {
        listener(placement, false);
    }
    if (_logger != nullptr) {
        _logger->LogRewardVideoFailedEvent(placement, description, code);
    }
}

void AdMediation::_onClosed()
{
    // After a reward or a failure the flag is set and the close adds nothing; otherwise the
    // listener gets false, so its caller is not left waiting.
    if (!_answered) {
        _onShowFailed("Rewarded video closed before its reward", 0);
    }
}

} // namespace QV
