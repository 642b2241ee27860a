#include "framework/timer/TimerBase.h"

#include <utility>
#include <vector>

namespace Utility {

TimerBase::TimerBase()
    : _queue(&TimerInfo::Compare)
{
}

TimerBase::TimerInfoPtr TimerBase::AddTimer(int callTime, std::function<bool(int)> callBack, bool removeOnSceneUnload)
{
    return AddConstTimer(callTime, 0, std::move(callBack), removeOnSceneUnload);
}

TimerBase::TimerInfoPtr TimerBase::AddConstTimer(
    int callTime, int interval, std::function<bool(int)> callBack, bool removeOnSceneUnload)
{
    auto info = std::make_shared<TimerInfo>();
    info->callBack = std::move(callBack);
    info->callTime = callTime;
    info->constInterval = interval;
    info->removeOnSceneUnload = removeOnSceneUnload;
    _queue.Push(info);
    return info;
}

void TimerBase::RemoveTimer(const TimerInfoPtr& timer) { _queue.Remove(timer); }

void TimerBase::ChangeTimer(const TimerInfoPtr& timer) { _queue.Update(timer); }

void TimerBase::ClearAll() { _queue.ClearAll(); }

void TimerBase::ClearOnSceneUnload()
{
    std::vector<TimerInfoPtr> flagged;
    for (const auto& info : _queue.GetDataArray()) {
        if (info != nullptr && info->removeOnSceneUnload) {
            flagged.push_back(info);
        }
    }
    for (const auto& info : flagged) {
        _queue.Remove(info);
    }
}

void TimerBase::OnUpdate(int time)
{
    for (;;) {
        // Held here: the callback may remove its own timer or clear the queue.
        const TimerInfoPtr info = _queue.Front();
        if (info == nullptr || info->callTime > time) {
            break;
        }
        timeTriggerCount = info->callTime;
        const bool keep = info->callBack ? info->callBack(info->callTime) : false;
        if (info->id > 0) {
            if (keep && info->constInterval > 0) {
                info->callTime += info->constInterval;
                _queue.Update(info);
            } else {
                _queue.Remove(info);
            }
        }
    }
    timeTriggerCount = time;
}

} // namespace Utility
