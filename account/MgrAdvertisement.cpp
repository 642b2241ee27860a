/*
 * Passes a rewarded-video request to the SDK and holds its id, two actions and deadline until the
 * result comes back. DoAdv fills that shared state and _onAdvResult empties it before the caller's
 * actions run. An offer waived by IsAdvCanSkip completes at once, with no video, no log entry and
 * no battle count.
 */
#include "account/MgrAdvertisement.h"

#include "account/MgrLog.h"
#include "account/MgrMagicPower.h"
#include "framework/config/GameDate.h"
#include "framework/container/Int32.h"
#include "framework/core/QvMain.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/sdk/SdkService.h"
#include "framework/ui/StageFloatStr.h"

#include <string_view>

namespace Game {

void MgrAdvertisement::_run(const Action& action)
{
    // Either action may be empty, and calling an empty std::function throws.
    if (action) {
        action();
    }
}

bool MgrAdvertisement::IsAdvCanSkip(const std::string& advId)
{
    if (advId != Adv_CJJYYJ && advId != Adv_CaiBao) {
        return false;
    }
    return MgrMagicPower::getInstance()->GetMagicPower(MgrMagicPower::Tp_ChapterAdvSkip) > 0;
}

void MgrAdvertisement::DoAdv(const std::string& advId, Action completeFunc, Action endFunc)
{
    const int32_t now = Utility::GameDate::GetUnixTime();
    if (_waitAdvId && now < _waitLimitTime) {
        StageFloatStr::ShowDesc("advertisement not complete");
        _run(endFunc);
        return;
    }
    if (IsAdvCanSkip(advId)) {
        _run(completeFunc);
        _run(endFunc);
        return;
    }
    const bool shown = QV::QvMain::Get<QV::SdkService>().ShowRewardVideo(
        advId, [this](const std::string& placement, bool success) { _onAdvResult(placement, success); });
    // Nothing is stored when no video starts, so an older request past its deadline stays pending
    // and a late answer can still complete it.
    if (!shown) {
        StageFloatStr::ShowDesc("No Available RewardedVideo.");
        _run(endFunc);
        return;
    }
    // A request that never answered is over: its caller's end action runs once, its completion never.
    // Run after the new request is in place, so that an end action asking for a video is refused.
    Action overridden = _waitAdvId ? std::move(_waitEndFunc) : Action();
    _waitAdvId = advId;
    _waitCompleteFunc = std::move(completeFunc);
    _waitEndFunc = std::move(endFunc);
    // With now at 1000 the limit is 1010: a request at 1009 is refused, one at 1010 goes on.
    // Saturating keeps the sum from wrapping to a negative limit that would block nothing.
    _waitLimitTime = Utility::SaturatingAdd(now, WaitLimitSeconds);
    _run(overridden);
}

void MgrAdvertisement::_onAdvResult(const std::string& advId, bool result)
{
    const bool pending = _waitAdvId && *_waitAdvId == advId;
    // Taken out first: an action may ask for the next video.
    Action complete;
    Action end;
    if (pending) {
        _waitAdvId.reset();
        complete = std::move(_waitCompleteFunc);
        end = std::move(_waitEndFunc);
        _waitCompleteFunc = nullptr;
        _waitEndFunc = nullptr;
    }
    // An answer that matches no pending request has an empty end action here, so a failure shows
    // just the message and a success does nothing.
    if (!result) {
        _run(end);
        StageFloatStr::ShowDesc("advertisement failed");
        return;
    }
    if (!pending) {
        return;
    }
    _run(complete);
    _run(end);
    MgrLog::LogAdvertisement(advId);
    _countBattleVideo(advId);
}

void MgrAdvertisement::_countBattleVideo(const std::string& advId)
{
    struct Count {
        std::string_view advId;
        int type;
    };
    static constexpr Count kCounts[] = {
        {Adv_CJJYYJ, GameLogicGlobal::Tp_AdvCJJYYJ},
        {Adv_CaiBao, GameLogicGlobal::Tp_AdvCaibao},
        {Adv_CaoZuoTai, GameLogicGlobal::Tp_AdvCaozuotai},
        {Adv_SkillSelect, GameLogicGlobal::Tp_AdvSkillSelect},
        {Adv_GBL, GameLogicGlobal::Tp_AdvGBL},
    };
    // Compared by content, not by pointer. Ids outside the table, such as the box and daily reward
    // offers, leave without a count.
    for (const Count& c : kCounts) {
        if (c.advId == advId) {
            GameLogicGlobal::getInstance()->DoLogCount(c.type);
            return;
        }
    }
}

} // namespace Game
