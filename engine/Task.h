#pragma once
// Asynchronous sequences: task-like coroutines bound to no component. They start at once, run
// until their first wait, and resume on the main thread in the frame loop. Their millisecond
// delays count real (unscaled) time and go on while the time scale is 0. A sequence that is
// not awaited keeps running on its own; an exception ends it and is logged as an error.
//   Engine::Task<> Load() { co_await Engine::Delay(30); ... }
//   Engine::Task<int> Count() { co_return 3; }   int n = co_await Count();
#include "engine/Wait.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <list>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

struct Delay {
    int milliseconds = 0;
};
struct NextFrameAsync {};

namespace Detail {

struct TaskPromiseBase {
    int refs = 1; // the running sequence itself, plus every Task object
    bool done = false;
    std::exception_ptr error;
    std::exception_ptr waitError; // thrown by the condition of the current wait
    std::coroutine_handle<> continuation;
    std::list<std::coroutine_handle<>>::iterator registryIt;
    bool suspended = false; // has waited at least once
    // Failed before its first wait: the caller may still await it, so the failure is logged
    // only if the last handle goes without anyone having awaited it.
    bool failureUnseen = false;

    TaskPromiseBase();
    ~TaskPromiseBase();

    // Sequences start in battle frames (server requests, scene loads): their frames come from
    // storage freed by earlier ones of about the same size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    struct WaitAwaiter {
        TaskPromiseBase* promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h);
        // Throws what the wait's condition threw, inside the sequence.
        void await_resume() const;
    };

    WaitAwaiter await_transform(const Delay& d);
    WaitAwaiter await_transform(const NextFrameAsync&);
    WaitAwaiter await_transform(const WaitUntil& u);
    WaitAwaiter await_transform(const AsyncOperationPtr& op);
    // Another sequence (or any awaitable): noted when it suspends this one.
    template <class A>
    struct SuspendNote {
        TaskPromiseBase* promise;
        A* inner;
        bool await_ready() { return inner->await_ready(); }
        template <class H>
        auto await_suspend(H h)
        {
            promise->suspended = true;
            return inner->await_suspend(h);
        }
        decltype(auto) await_resume() { return inner->await_resume(); }
    };
    template <class A>
        requires requires(A& a) { a.await_ready(); }
    SuspendNote<std::remove_reference_t<A>> await_transform(A&& awaitable)
    {
        return {this, &awaitable};
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
    {
        return Finish(h.promise(), h);
    }
    void await_resume() noexcept {}
    static std::coroutine_handle<> Finish(TaskPromiseBase& p, std::coroutine_handle<> h) noexcept;
};

void ReleaseTask(TaskPromiseBase& p, std::coroutine_handle<> h);

} // namespace Detail

template <class T = void>
class [[nodiscard]] Task;

namespace Detail {

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    template <class V>
    void return_value(V&& v)
    {
        value.emplace(std::forward<V>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
};

// Shared ownership of a sequence's frame, and waiting for it.
template <class T>
class TaskHandle {
public:
    using Handle = std::coroutine_handle<TaskPromise<T>>;

    TaskHandle() = default;
    explicit TaskHandle(Handle h) : _h(h) { ++h.promise().refs; }
    TaskHandle(const TaskHandle& o) : _h(o._h)
    {
        if (_h) {
            ++_h.promise().refs;
        }
    }
    TaskHandle(TaskHandle&& o) noexcept : _h(std::exchange(o._h, {})) {}
    TaskHandle& operator=(TaskHandle o) noexcept
    {
        std::swap(_h, o._h);
        return *this;
    }
    ~TaskHandle()
    {
        if (_h) {
            ReleaseTask(_h.promise(), _h);
        }
    }

    bool IsCompleted() const { return !_h || _h.promise().done; }
    bool IsFaulted() const { return _h && _h.promise().done && _h.promise().error; }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { _h.promise().continuation = waiter; }

protected:
    void RethrowIfFailed() const
    {
        if (_h && _h.promise().error) {
            _h.promise().failureUnseen = false;
            std::rethrow_exception(_h.promise().error);
        }
    }

    Handle _h;
};

} // namespace Detail

template <class T>
class Task : public Detail::TaskHandle<T> {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Detail::TaskHandle<T>::TaskHandle;

    // The result once completed (a default value before, or when the sequence failed).
    T Result() const { return (this->_h && this->_h.promise().value) ? *this->_h.promise().value : T{}; }
    T await_resume() const
    {
        this->RethrowIfFailed();
        return Result();
    }
};

template <>
class Task<void> : public Detail::TaskHandle<void> {
public:
    using promise_type = Detail::TaskPromise<void>;
    using Detail::TaskHandle<void>::TaskHandle;

    void await_resume() const { RethrowIfFailed(); }
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object()
{
    const auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    *registryIt = h;
    return Task<T>(h);
}
inline Task<void> TaskPromise<void>::get_return_object()
{
    const auto h = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    *registryIt = h;
    return Task<void>(h);
}
} // namespace Detail

class TaskScheduler {
public:
    // Resumes every sequence whose wait is over; the frame loop calls it after the routines.
    static void ResumeFrame();
    static size_t PendingCount();
    // Drops every wait, so no sequence resumes again (host exit). Their frames stay listed.
    static void Shutdown();
    static size_t LiveCount();
};

} // namespace Engine
