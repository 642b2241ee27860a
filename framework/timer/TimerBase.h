#pragma once
// Queue of callbacks at absolute logic times (whole milliseconds). The logic clock drains it up
// to its current time once per logic frame; callbacks get their own due time, so follow-ups
// scheduled from timeTriggerCount keep the cadence of the due time rather than of the clock.
#include "engine/KeptFunction.h"
#include "framework/container/PriorityQueue.h"
#include "framework/container/PriorityQueueData.h"
#include "framework/core/Singleton.h"

#include <memory>
#include <vector>

namespace Game {
class GameTimer;
}

namespace Utility {

class TimerBase : public Singleton<Game::GameTimer> {
public:
    // Kept inside the timer's record (a large one in a kept block), and the record on the kept
    // storage: timers are made all through a battle (a buff's life, a death, a footprint), so a
    // warm one takes no heap.
    using CallBack = Engine::KeptFunction<bool(int)>;

    class TimerInfo : public PriorityQueueData {
    public:
        // Gets the due time; for a repeating timer, false ends it.
        CallBack callBack;
        int callTime = 0;
        // 0 for a one-shot timer.
        int constInterval = 0;
        bool removeOnSceneUnload = false;

        static bool Compare(const TimerInfo& timerA, const TimerInfo& timerB)
        {
            return timerA.callTime < timerB.callTime;
        }
    };
    using TimerInfoPtr = std::shared_ptr<TimerInfo>;

    TimerBase() = default;
    virtual ~TimerBase() = default;

    TimerInfoPtr AddTimer(int callTime, CallBack callBack, bool removeOnSceneUnload);
    TimerInfoPtr AddConstTimer(int callTime, int interval, CallBack callBack, bool removeOnSceneUnload);
    // Harmless for a timer that already ran out, was removed or belongs elsewhere.
    void RemoveTimer(const TimerInfoPtr& timer);
    // After the caller moved timer->callTime.
    void ChangeTimer(const TimerInfoPtr& timer);
    void ClearAll();
    void ClearOnSceneUnload();
    // Runs every timer due at or before `time`, earliest first; catches up missed intervals. A
    // callback that throws is logged and counts as false: its timer ends, the rest still run.
    void OnUpdate(int time);

    const PriorityQueue<TimerInfo>& queue() const { return _queue; }

    // The running callback's due time inside OnUpdate, else the last time given to OnUpdate.
    int timeTriggerCount = 0;

private:
    PriorityQueue<TimerInfo> _queue;
    // The timers a scene unload ends, gathered before any goes; its room stays for the next unload.
    std::vector<TimerInfoPtr> _flagged;
};

} // namespace Utility
