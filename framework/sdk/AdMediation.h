#pragma once
// Rewarded videos through the ad-mediation service. The listener of the video last shown hears
// of its reward or of its failure to show; a video closed before its reward counts as failed,
// so that no caller waits for an answer that never comes.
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
    void _onClosed();
    void _unsubscribe();

    std::string _placementName;
    ISdk::RewardVideoListener _rewardVideoResultListener;
    ISdk* _logger = nullptr;
    Engine::Event<>::Id _rewardedId = 0;
    uint64_t _failedId = 0;
    Engine::Event<>::Id _closedId = 0;
    // The shown video has reported its reward or its failure.
    bool _answered = true;
};

} // namespace QV
