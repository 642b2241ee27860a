#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
struct Pending {
    std::coroutine_handle<> handle;
    Wait wait;
};
struct TaskState {
    std::list<std::coroutine_handle<>> live; // every sequence frame not yet freed
    std::vector<Pending> pending;
};
TaskState& S()
{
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
    s.live.push_back({});
    registryIt = std::prev(s.live.end());
}

TaskPromiseBase::~TaskPromiseBase() { S().live.erase(registryIt); }

void TaskPromiseBase::WaitAwaiter::await_suspend(std::coroutine_handle<> h)
{
    S().pending.push_back({h, std::move(wait)});
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const Delay& d)
{
    Wait w;
    w.kind = Wait::Kind::RealTime;
    w.until = Time::realtimeSinceStartupAsDouble() + static_cast<double>(d.milliseconds) / 1000.0;
    return WaitAwaiter{std::move(w)};
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const NextFrameAsync&)
{
    return WaitAwaiter{MakeWait(NextFrame{})};
}

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const WaitUntil& u) { return WaitAwaiter{MakeWait(u)}; }

TaskPromiseBase::WaitAwaiter TaskPromiseBase::await_transform(const AsyncOperationPtr& op)
{
    return WaitAwaiter{MakeWait(op)};
}

std::coroutine_handle<> TaskFinalAwaiter::Finish(TaskPromiseBase& p, std::coroutine_handle<> h) noexcept
{
    p.done = true;
    const std::coroutine_handle<> next = p.continuation;
    if (p.error && !next) {
        LogTaskError(p.error);
    }
    if (--p.refs == 0) {
        h.destroy();
    }
    return next ? next : std::noop_coroutine();
}

void ReleaseTask(TaskPromiseBase& p, std::coroutine_handle<> h)
{
    if (--p.refs == 0) {
        h.destroy();
    }
}

} // namespace Detail

void TaskScheduler::ResumeFrame()
{
    TaskState& s = S();
    // Sequences resumed here may wait again; those new waits are for a later pass.
    std::vector<Pending> ready;
    auto it = std::stable_partition(
        s.pending.begin(), s.pending.end(), [](const Pending& p) { return !p.wait.ReadyInFrame(); });
    ready.assign(std::make_move_iterator(it), std::make_move_iterator(s.pending.end()));
    s.pending.erase(it, s.pending.end());
    for (Pending& p : ready) {
        p.handle.resume();
    }
}

size_t TaskScheduler::PendingCount() { return S().pending.size(); }

void TaskScheduler::Shutdown() { S().pending.clear(); }

size_t TaskScheduler::LiveCount() { return S().live.size(); }

} // namespace Engine
