#include "framework/timer/global/GameTimer.h"

#include "engine/Time.h"

#include <utility>

QV_REGISTER_TYPE(GameTimer)

GameTimer::GameTimer()
    : _timers(&TimerInfo::Compare)
{
}

void GameTimer::Awake() { usedCallTime = Engine::Time::time(); }

GameTimer::TimerInfoPtr GameTimer::AddTimer(float delayTime, TimerCallBack callBack)
{
    return _pushTimer(usedCallTime + delayTime, 0.0f, std::move(callBack));
}

GameTimer::TimerInfoPtr GameTimer::AddConstTimer(float delayTime, float interval, TimerCallBack callBack)
{
    return _pushTimer(usedCallTime + delayTime, interval, std::move(callBack));
}

GameTimer::TimerInfoPtr GameTimer::_pushTimer(float callTime, float interval, TimerCallBack callBack)
{
    auto info = std::make_shared<TimerInfo>();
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
        // Held here: the callback may remove its own timer or clear the heap.
        const TimerInfoPtr front = _timers.Front();
        if (front == nullptr) {
            break;
        }
        if (now < front->callTime) {
            usedCallTime = now;
            return;
        }
        usedCallTime = front->callTime;
        if (front->callBack) {
            front->callBack();
        }
        if (front->id > 0) {
            if (front->constInterval > 0.0f) {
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
    for (size_t i = 0; i < _updateCallBackList.size();) {
        const std::shared_ptr<TimerUpdateCallBack> cb = _updateCallBackList[i];
        const bool keep = *cb ? (*cb)() : false;
        if (keep) {
            ++i;
        } else if (i < _updateCallBackList.size() && _updateCallBackList[i] == cb) {
            _updateCallBackList.erase(_updateCallBackList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
