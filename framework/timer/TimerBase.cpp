/*
 * Keeps timers in a priority queue ordered by due time and runs those that have come due. The Add
 * methods fill a record and push it; OnUpdate takes the front record again and again, calls it,
 * then moves it on by its interval or removes it. Callbacks may add, remove or clear timers
 * meanwhile, so the front is read afresh in each round.
 */
#include "framework/timer/TimerBase.h"

#include "engine/KeptAllocator.h"
#include "engine/Log.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Utility {

TimerBase::TimerInfoPtr TimerBase::AddTimer(int callTime, CallBack callBack, bool removeOnSceneUnload)
{
    // Interval 0 makes OnUpdate drop the timer after one call, whatever the callback returns.
    return AddConstTimer(callTime, 0, std::move(callBack), removeOnSceneUnload);
}

TimerBase::TimerInfoPtr TimerBase::AddConstTimer(
    int callTime, int interval, CallBack callBack, bool removeOnSceneUnload)
{
    auto info = Engine::MakeKept<TimerInfo>();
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
    // Taken out while in use: a record's last release may run code that reaches here again.
    std::vector<TimerInfoPtr> flagged = std::move(_flagged);
    flagged.clear();
    // Gathered first, because removing a timer would change the array this loop walks.
    for (const auto& info : _queue.GetDataArray()) {
        if (info != nullptr && info->removeOnSceneUnload) {
            flagged.push_back(info);
        }
    }
    for (const auto& info : flagged) {
        _queue.Remove(info);
    }
    flagged.clear();
    _flagged = std::move(flagged);
}

void TimerBase::OnUpdate(int time)
{
    for (;;) {
        TimerInfo* info = _queue.FrontItem();
        if (info == nullptr || info->callTime > time) {
            break;
        }
        // The callback may remove its own timer or clear the queue.
        const PriorityQueue<TimerInfo>::Pin pin(_queue, info);
        timeTriggerCount = info->callTime;
        bool keep = false;
        try {
            keep = info->callBack ? info->callBack(info->callTime) : false;
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("TimerBase callback failed: ") + e.what());
        } catch (...) {
            Engine::Debug::LogError("TimerBase callback failed");
        }
        // An id of 0 or less means the callback already took the timer out of the queue, so it
        // must not be put back.
        if (info->id > 0) {
            if (keep && info->constInterval > 0) {
                // Counted from the due time, not from the clock: with callTime 100, interval 50
                // and OnUpdate(220), it runs for 100, 150 and 200, then waits for 250.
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
