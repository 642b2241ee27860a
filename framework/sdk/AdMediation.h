#pragma once
// Rewarded videos through the ad-mediation service. The listener of the video last shown hears
// of its reward or of its failure to show; a video closed before its reward reports nothing.
#include "engine/Event.h"
#include "framework/sdk/ISdk.h"

#include <string>

namespace QV {

class AdMediation {
public:
    AdMediation() = default;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;
    ~AdMediation();

    void Init(ISdk* logger);
    void Close();
    void Pause(bool isPause);
    bool ShowRewardVideo(const std::string& placementName, ISdk::RewardVideoListener resultListener);

private:
    void _onRewarded();
    void _onShowFailed(const std::string& description, int code);
    void _unsubscribe();

    std::string _placementName;
    ISdk::RewardVideoListener _rewardVideoResultListener;
    ISdk* _logger = nullptr;
    Engine::Event<>::Id _rewardedId = 0;
    uint64_t _failedId = 0;
};

} // namespace QV
