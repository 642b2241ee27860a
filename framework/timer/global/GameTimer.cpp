/*
 * Runs delayed and repeating callbacks on the engine's clock, in float seconds, plus a list of
 * callbacks called on each Update. FixedUpdate drains the timer heap up to the current time, while
 * Update walks the list and drops the callbacks that answer false. Both call through Guarded, so
 * one that throws is logged and the rest still run. New timers count their delay from
 * usedCallTime, which FixedUpdate moves along.
 */
#include "framework/timer/global/GameTimer.h"

#include "engine/KeptAllocator.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>
#include <string>

#include <utility>

QV_REGISTER_TYPE(GameTimer)

GameTimer::GameTimer() = default;

namespace {
// False means either that f returned false or that it threw; both callers treat the two alike.
template <class F>
bool Guarded(const char* what, const F& f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Engine::Debug::LogError(std::string(what) + " failed");
    }
    return false;
}
} // namespace

// Gives timers added before the first FixedUpdate a current time to count from.
void GameTimer::Awake() { usedCallTime = Engine::Time::time(); }

GameTimer::TimerInfoPtr GameTimer::AddTimer(float delayTime, TimerCallBack callBack)
{
    // Inside a timer callback usedCallTime is that timer's due time: one due at 2.0 but run at
    // 2.03 that adds a delay of 0.5 gets 2.5, not 2.53.
    return _pushTimer(usedCallTime + delayTime, 0.0f, std::move(callBack));
}

GameTimer::TimerInfoPtr GameTimer::AddConstTimer(float delayTime, float interval, TimerCallBack callBack)
{
    return _pushTimer(usedCallTime + delayTime, interval, std::move(callBack));
}

GameTimer::TimerInfoPtr GameTimer::_pushTimer(float callTime, float interval, TimerCallBack callBack)
{
    auto info = Engine::MakeKept<TimerInfo>();
    info->callBack = std::move(callBack);
    info->callTime = callTime;
    info->constInterval = interval;
    _timers.Push(info);
    return info;
}

void GameTimer::RemoveTimer(const TimerInfoPtr& timer) { _timers.Remove(timer); }

void GameTimer::ClearAll()
{
    _timers.ClearAll();
    _updateCallBackList.clear();
}

void GameTimer::AddUpdateCallBack(TimerUpdateCallBack cb)
{
    _updateCallBackList.push_back(std::make_shared<TimerUpdateCallBack>(std::move(cb)));
}

void GameTimer::FixedUpdate()
{
    const float now = Engine::Time::time();
    for (;;) {
        TimerInfo* front = _timers.FrontItem();
        if (front == nullptr) {
            break;
        }
        if (now < front->callTime) {
            usedCallTime = now;
            return;
        }
        // The callback may remove its own timer or clear the heap.
        const Utility::PriorityQueue<TimerInfo>::Pin pin(_timers, front);
        usedCallTime = front->callTime;
        // A callback that throws is logged and its timer ends, repeating or not.
        const bool ran = Guarded("GameTimer callback", [front] {
            if (front->callBack) {
                front->callBack();
            }
            return true;
        });
        if (front->id > 0) {
            // Without a positive interval a repeat would stay due at the same time and this loop
            // would not end.
            if (ran && front->constInterval > 0.0f) {
                front->callTime += front->constInterval;
                _timers.Update(front);
            } else {
                _timers.Remove(front);
            }
        }
    }
    usedCallTime = now;
}

void GameTimer::Update()
{
    // The size is read anew each round, so a callback added during the pass runs in the same pass.
    for (size_t i = 0; i < _updateCallBackList.size();) {
        // Held: the callback may clear the list while it runs.
        const std::shared_ptr<TimerUpdateCallBack> cb = _updateCallBackList[i];
        const bool keep = Guarded("GameTimer update callback", [&cb] { return *cb ? (*cb)() : false; });
        if (keep) {
            ++i;
        } else if (i < _updateCallBackList.size() && _updateCallBackList[i] == cb) {
            // The index stays put, as the next callback moves into this slot. The comparison
            // before it avoids erasing another entry when the callback has cleared or refilled the
            // list.
            _updateCallBackList.erase(_updateCallBackList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
