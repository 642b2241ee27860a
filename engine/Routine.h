#pragma once
// Resumable routines: C++20 coroutines started on a component. The first step runs inside the
// start call; the routine stops when its object is deactivated or destroyed.
//   Engine::Routine Blink() { while (true) { co_await Engine::WaitForSeconds{0.5f}; ... } }
//   StartCoroutine(Blink());
// Waits: NextFrame, WaitForSeconds (scaled), WaitForSecondsRealtime, WaitForFixedUpdate,
// WaitForEndOfFrame, WaitUntil, WaitWhile, an AsyncOperationPtr, a nested Routine (runs at
// once and resumes the caller when it ends) and a Coroutine started elsewhere.
#include "engine/Wait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class Object;
struct RoutineEntry;

// A running routine, as StartCoroutine returns it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : _id(id) {}
    uint64_t id() const { return _id; }
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }

private:
    uint64_t _id = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        promise_type* promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept;
        // Throws what the wait's condition threw, inside the routine.
        void await_resume() const;
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~ChildAwaiter();
    };

    struct promise_type {
        Wait wait;
        Handle parent;
        RoutineEntry* entry = nullptr;
        std::exception_ptr error;
        std::exception_ptr waitError; // thrown by the condition of the current wait

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W>
        WaitAwaiter await_transform(const W& w)
        {
            return WaitAwaiter{this, MakeWait(w)};
        }
        WaitAwaiter await_transform(const Coroutine& other);
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle handle() const { return _handle; }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

// Drives every running routine; the frame loop calls the phases.
class RoutineScheduler {
public:
    static Coroutine Start(const Object* owner, Routine routine);
    static void Stop(Coroutine coroutine);
    static void StopAll(const Object* owner);
    static bool IsRunning(uint64_t id);

    static void ResumeFrame();
    static void ResumeFixedUpdate();
    static void ResumeEndOfFrame();
    static size_t RunningCount();
    static void Shutdown();
};

} // namespace Engine
