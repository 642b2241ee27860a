#pragma once
// Persistent timer on the engine's scaled time, in seconds, advanced in the physics step: it
// stands still while the time scale is 0. Repeating timers run until removed. Also holds
// per-frame callbacks that stay registered while they return true. A callback that throws is
// logged and ends there: its timer stops, its per-frame callback is dropped, the rest go on.
#include "engine/KeptFunction.h"
#include "engine/TypeRegistry.h"
#include "framework/core/GameSingleton.h"
#include "framework/container/PriorityQueue.h"
#include "framework/container/PriorityQueueData.h"

#include <functional>
#include <memory>
#include <vector>

class GameTimer : public GameSingleton::SingletonBehaviourGlobal<GameTimer> {
    QV_COMPONENT(GameTimer, GameSingleton::SingletonBehaviourGlobal<GameTimer>, "GameTimer")

public:
    // Kept inside the timer's record, which comes from the kept storage.
    using TimerCallBack = Engine::KeptFunction<void()>;
    // True to be called again next frame.
    using TimerUpdateCallBack = std::function<bool()>;

    class TimerInfo : public Utility::PriorityQueueData {
    public:
        TimerCallBack callBack;
        float callTime = 0.0f;
        // 0 or less for a one-shot timer.
        float constInterval = 0.0f;

        static bool Compare(const TimerInfo& a, const TimerInfo& b) { return a.callTime < b.callTime; }
    };
    using TimerInfoPtr = std::shared_ptr<TimerInfo>;

    GameTimer();

    // Due at usedCallTime + delayTime.
    TimerInfoPtr AddTimer(float delayTime, TimerCallBack callBack);
    TimerInfoPtr AddConstTimer(float delayTime, float interval, TimerCallBack callBack);
    // Does nothing for a timer that is not scheduled here.
    void RemoveTimer(const TimerInfoPtr& timer);
    void ClearAll();
    void AddUpdateCallBack(TimerUpdateCallBack cb);

    int timerAmount() const { return _timers.dataAmount(); }
    const std::vector<TimerInfoPtr>& timerArray() const { return _timers.GetDataArray(); }

    // Base time of new timers: the running timer's due time inside a callback, otherwise the
    // engine time of the last physics step (or of creation).
    float usedCallTime = 0.0f;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    TimerInfoPtr _pushTimer(float callTime, float interval, TimerCallBack callBack);

    Utility::PriorityQueue<TimerInfo> _timers;
    // Shared so that a callback may add or clear entries while it runs.
    std::vector<std::shared_ptr<TimerUpdateCallBack>> _updateCallBackList;
};
