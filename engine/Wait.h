#pragma once
// What a suspended routine or asynchronous sequence waits for.
#include "engine/AsyncOperation.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// Scaled time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
};
// Unscaled time: goes on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

struct Wait {
    enum class Kind { None, NextFrame, ScaledTime, RealTime, FixedUpdate, EndOfFrame, Until, Operation, Routine };
    Kind kind = Kind::None;
    int frame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    uint64_t routine = 0;

    // Whether the wait is over in the frame phase (the fixed and end-of-frame kinds answer in theirs).
    bool ReadyInFrame() const;
};

Wait MakeWait(const NextFrame&);
Wait MakeWait(const WaitForFixedUpdate&);
Wait MakeWait(const WaitForEndOfFrame&);
Wait MakeWait(const WaitForSeconds&);
Wait MakeWait(const WaitForSecondsRealtime&);
Wait MakeWait(const WaitUntil&);
Wait MakeWait(const WaitWhile&);
Wait MakeWait(const AsyncOperationPtr&);

} // namespace Engine
