/*
 * Runs asynchronous sequences from the allocation of their frame to its release. A promise enters
 * the live list when it is built; awaiting a wait puts the sequence into pending, and
 * TaskScheduler::ResumeFrame resumes it once that wait is over. At the end Finish hands control to
 * the sequence awaiting this one, if there is one. The frame is destroyed by whichever drops the
 * last reference, Finish or ReleaseTask, and its memory may be kept by size for a later sequence.
 */
#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
struct Pending {
    std::coroutine_handle<> handle;
    Detail::TaskPromiseBase* promise = nullptr;
    Wait wait;
};
struct TaskState {
    std::list<std::coroutine_handle<>> live; // every sequence frame not yet freed
    std::list<std::coroutine_handle<>> spare; // entries of freed frames, for the next ones
    std::vector<Pending> pending;
    std::vector<Pending> ready; // kept between frames
};
TaskState& S()
{
    // Allocated and never deleted, so promises destroyed during program exit still find it.
    static TaskState* state = new TaskState();
    return *state;
}

void LogTaskError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("Unknown exception in an asynchronous sequence");
    }
}
} // namespace

namespace Detail {

TaskPromiseBase::TaskPromiseBase()
{
    TaskState& s = S();
    if (s.spare.empty()) {
        s.live.emplace_back();
    } else {
        // Splicing moves a spare node without allocating. The entry stays an empty handle until
        // get_return_object writes the real one through registryIt.
        s.live.splice(s.live.end(), s.spare, s.spare.begin());
    }
    registryIt = std::prev(s.live.end());
}

TaskPromiseBase::~TaskPromiseBase()
{
    TaskState& s = S();
    *registryIt = {};
    s.spare.splice(s.spare.begin(), s.live, registryIt);
}

namespace {
// Freed sequence frames by size, in steps of kFrameStep bytes up to kFrameSteps steps; larger
// frames, and frames beyond kKeptPerSize of one size, go back to the heap. A kept frame is
// poisoned in the sanitizer build, so that a frame used after it was freed is still caught.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameSteps = 64;
constexpr std::size_t kKeptPerSize = 32;

void Poison(void* frame, std::size_t bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(frame, bytes);
#else
    (void)frame;
    (void)bytes;
#endif
}

void Unpoison(void* frame, std::size_t bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(frame, bytes);
#else
    (void)frame;
    (void)bytes;
#endif
}

std::vector<void*>* FreeFrames()
{
    static auto* lists = new std::vector<void*>[kFrameSteps];
    return lists;
}

// Rounds up: 64 bytes take 1 step, 65 take 2, and 0 bytes give 0, which both operators send to the
// heap.
std::size_t FrameSteps(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
} // namespace

void* TaskPromiseBase::operator new(std::size_t size)
{
    const std::size_t steps = FrameSteps(size);
    if (steps == 0 || steps > kFrameSteps) {
        return ::operator new(size);
    }
    std::vector<void*>& kept = FreeFrames()[steps - 1];
    if (kept.empty()) {
        // Allocates the rounded size, so the block fits any later frame with the same step count:
        // 130 bytes take 3 steps, 192 bytes, and go to list 2.
        return ::operator new(steps * kFrameStep);
    }
    void* frame = kept.back();
    kept.pop_back();
    Unpoison(frame, steps * kFrameStep);
    return frame;
}

void TaskPromiseBase::operator delete(void* frame, std::size_t size) noexcept
{
    const std::size_t steps = FrameSteps(size);
    if (steps == 0 || steps > kFrameSteps) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& kept = FreeFrames()[steps - 1];
    if (kept.size() >= kKeptPerSize) {
        ::operator delete(frame);
        return;
    }
    if (kept.capacity() == 0) {
        // Room for the full quota at once, so later push_backs here never reallocate.
        kept.reserve(kKeptPerSize);
    }
    kept.push_back(frame);
    Poison(frame, steps * kFrameStep);
}

void TaskPromiseBase::WaitAwaiter::await_suspend(std::coroutine_handle<> h)
{
    promise->suspended = true;
    S().pending.push_back({h, promise, std::move(wait)});
}

void TaskPromiseBase::WaitAwaiter::await_resume() const
{
    if (promise->waitError) {
        // Cleared as it is thrown, or the next wait of this sequence would throw it again.
        std::rethrow_exception(std::exchange(promise->waitError, {}));
    }
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const Delay& d)
{
    Wait w;
    w.kind = Wait::Kind::RealTime;
    w.until = Time::realtimeSinceStartupAsDouble() + static_cast<double>(d.milliseconds) / 1000.0;
    return WaitAwaiter{this, std::move(w)};
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const NextFrameAsync&)
{
    return WaitAwaiter{this, MakeWait(NextFrame{})};
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const WaitUntil& u) { return WaitAwaiter{this, MakeWait(u)}; }

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const AsyncOperationPtr& op)
{
    return WaitAwaiter{this, MakeWait(op)};
}

std::coroutine_handle<> TaskFinalAwaiter::Finish(TaskPromiseBase& p, std::coroutine_handle<> h) noexcept
{
    p.done = true;
    // Read before the frame can go: p lives inside it, and h.destroy() below ends both.
    const std::coroutine_handle<> next = p.continuation;
    // A waiting sequence gets the error from its own await_resume, so it is logged here only when
    // nobody waits.
    if (p.error && !next) {
        if (p.suspended) {
            LogTaskError(p.error);
        } else {
            p.failureUnseen = true;
        }
    }
    if (--p.refs == 0) {
        if (p.failureUnseen) {
            LogTaskError(p.error);
        }
        h.destroy();
    }
    return next ? next : std::noop_coroutine();
}

void ReleaseTask(TaskPromiseBase& p, std::coroutine_handle<> h)
{
    if (--p.refs == 0) {
        if (p.failureUnseen) {
            LogTaskError(p.error);
        }
        h.destroy();
    }
}

} // namespace Detail

void TaskScheduler::ResumeFrame()
{
    TaskState& s = S();
    // Sequences resumed here may wait again; those new waits are for a later pass.
    size_t kept = 0;
    // Compacts in place: with A waiting, B ready and C waiting, A stays at 0, B goes to ready, C
    // moves to 1 and the tail is erased.
    for (size_t i = 0; i < s.pending.size(); ++i) {
        Pending& p = s.pending[i];
        bool ready = false;
        try {
            ready = p.wait.ReadyInFrame();
        } catch (...) {
            // A throwing condition ends the sequence as if the wait itself had thrown.
            p.promise->waitError = std::current_exception();
            ready = true;
        }
        if (ready) {
            s.ready.push_back(std::move(p));
        } else if (kept++ != i) {
            s.pending[kept - 1] = std::move(p);
        }
    }
    s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(kept), s.pending.end());
    // Resumed only after the compaction, since a resumed sequence may push to pending, which would
    // upset the indices and references above.
    for (Pending& p : s.ready) {
        p.handle.resume();
    }
    s.ready.clear();
}

size_t TaskScheduler::PendingCount() { return S().pending.size(); }

void TaskScheduler::Shutdown() { S().pending.clear(); }

// Includes finished sequences whose frame a Task object still holds.
size_t TaskScheduler::LiveCount() { return S().live.size(); }

} // namespace Engine
