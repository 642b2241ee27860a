/*
 * Runs coroutines as cooperative routines, resumed from three points of the frame. Start runs a
 * routine at once up to its first wait; each wait is turned into a Wait value stored in the
 * promise of the suspended frame. ResumePhase then tests these values and steps the routines whose
 * wait is over. An awaited child routine runs inside its parent's entry, whose current handle
 * follows the innermost frame. Entries are only marked done while routines run, and Compact
 * destroys them once no pass or first step is active.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

// One started routine. The root owns the outermost frame, while current merely points at the frame
// to resume next, which is a child's while one is being awaited.
struct RoutineEntry {
    uint64_t id = 0;
    // Resolved before each resume to see whether the owner still exists; the raw pointer below is
    // only compared, in StopAll.
    ObjectId owner;
    const Object* ownerPtr = nullptr;
    Routine root;
    Routine::Handle current;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

namespace {
struct SchedulerState {
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    uint64_t nextId = 1;
    // Number of nested passes and first steps. Above zero, entries must stay in place because a
    // caller up the stack still uses them.
    int depth = 0;
};
SchedulerState& S()
{
    static SchedulerState* state = new SchedulerState();
    return *state;
}

RoutineEntry* FindEntry(uint64_t id)
{
    for (auto& e : S().entries) {
        if (e && e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

void LogRoutineError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("Unknown exception in a routine");
    }
}

// Runs the innermost frame until the routine suspends again or ends.
void Step(RoutineEntry& e)
{
    e.running = true;
    // One resume may pass through several frames, since children and parents hand control to each
    // other directly; hence the end is judged by the root, not by current.
    e.current.resume();
    e.running = false;
    Routine::Handle root = e.root.handle();
    if (root.done()) {
        e.done = true;
        if (root.promise().error) {
            LogRoutineError(root.promise().error);
        }
    }
}

bool WaitReady(const Wait& w, Wait::Kind phase)
{
    switch (w.kind) {
    case Wait::Kind::FixedUpdate:
        return phase == Wait::Kind::FixedUpdate;
    case Wait::Kind::EndOfFrame:
        return phase == Wait::Kind::EndOfFrame;
    default:
        // Every other kind of wait is tested only in the frame phase, so a timed wait never ends
        // during a fixed update.
        return phase == Wait::Kind::NextFrame && w.ReadyInFrame();
    }
}

void Compact()
{
    SchedulerState& s = S();
    if (s.depth > 0) {
        return;
    }
    s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [](const auto& e) { return e->done; }),
        s.entries.end());
}

void ResumePhase(Wait::Kind phase)
{
    SchedulerState& s = S();
    ++s.depth;
    // Routines started during the pass are appended past this count and wait for a later pass. The
    // list may reallocate then, but the entries are held by pointer, so references to them stay
    // valid.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *s.entries[i];
        if (e.done) {
            continue;
        }
        if (ObjectTable::Resolve(e.owner) == nullptr) {
            e.done = true;
            continue;
        }
        Routine::promise_type& waiting = e.current.promise();
        bool ready = false;
        try {
            ready = WaitReady(waiting.wait, phase);
        } catch (...) {
            // A throwing condition ends the routine as if the wait itself had thrown.
            waiting.waitError = std::current_exception();
            ready = true;
        }
        if (!ready) {
            continue;
        }
        // Cleared before resuming, so the finished wait lets go of its predicate or operation.
        waiting.wait = Wait{};
        Step(e);
        if (e.stopRequested) {
            e.done = true;
        }
    }
    --s.depth;
    Compact();
}
} // namespace

bool Wait::ReadyInFrame() const
{
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::NextFrame:
        // A wait made in frame 10 is over from frame 11 on, even if a frame pass still follows in
        // frame 10.
        return Time::frameCount() > frame;
    case Kind::ScaledTime:
        return Time::timeAsDouble() >= until;
    case Kind::RealTime:
        return Time::realtimeSinceStartupAsDouble() >= until;
    case Kind::Until:
        return predicate();
    case Kind::Operation:
        return !operation || operation->isDone();
    case Kind::Routine:
        // An id with no entry counts as not running, so waiting for a routine that has already
        // ended and been removed finishes too.
        return !RoutineScheduler::IsRunning(routine);
    case Kind::FixedUpdate:
    case Kind::EndOfFrame:
        return false;
    }
    return true;
}

Wait MakeWait(const NextFrame&)
{
    Wait w;
    w.kind = Wait::Kind::NextFrame;
    w.frame = Time::frameCount();
    return w;
}
Wait MakeWait(const WaitForFixedUpdate&)
{
    Wait w;
    w.kind = Wait::Kind::FixedUpdate;
    return w;
}
Wait MakeWait(const WaitForEndOfFrame&)
{
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    return w;
}
Wait MakeWait(const WaitForSeconds& s)
{
    Wait w;
    w.kind = Wait::Kind::ScaledTime;
    // The deadline is fixed when the wait is made: 0.5 seconds asked at time 2.0 ends in the first
    // frame pass at or after 2.5.
    w.until = Time::timeAsDouble() + static_cast<double>(s.seconds);
    return w;
}
Wait MakeWait(const WaitForSecondsRealtime& s)
{
    Wait w;
    w.kind = Wait::Kind::RealTime;
    w.until = Time::realtimeSinceStartupAsDouble() + static_cast<double>(s.seconds);
    return w;
}
Wait MakeWait(const WaitUntil& u)
{
    Wait w;
    w.kind = Wait::Kind::Until;
    w.predicate = u.predicate;
    return w;
}
Wait MakeWait(const WaitWhile& u)
{
    Wait w;
    w.kind = Wait::Kind::Until;
    // Waiting while something holds is stored as waiting until it no longer does, so both share
    // one kind.
    w.predicate = [p = u.predicate] { return !p(); };
    return w;
}
Wait MakeWait(const AsyncOperationPtr& op)
{
    Wait w;
    w.kind = Wait::Kind::Operation;
    w.operation = op;
    return w;
}

bool Coroutine::IsRunning() const { return RoutineScheduler::IsRunning(_id); }

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    // A finished child makes its parent current again and continues it at once, in the same step.
    if (p.parent) {
        if (p.entry != nullptr) {
            p.entry->current = p.parent;
        }
        return p.parent;
    }
    // A root has nobody to continue, so control returns to Step, which can still read the promise
    // because the frame is only suspended.
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept { promise->wait = std::move(wait); }

void Routine::WaitAwaiter::await_resume() const
{
    if (promise->waitError) {
        // Cleared as it is thrown, so a routine that catches the error does not meet it again at
        // its next wait.
        std::rethrow_exception(std::exchange(promise->waitError, {}));
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept
{
    promise_type& c = child.promise();
    c.parent = parent;
    // Passing the entry down lets children of children update the same current handle.
    c.entry = parent.promise().entry;
    if (c.entry != nullptr) {
        c.entry->current = child;
    }
    return child;
}

void Routine::ChildAwaiter::await_resume()
{
    if (child && child.promise().error) {
        // Rethrown inside the parent, which may catch it; otherwise it travels up level by level
        // until Step logs it from the root.
        std::rethrow_exception(child.promise().error);
    }
}

Routine::ChildAwaiter::~ChildAwaiter()
{
    if (child) {
        // The awaiter lives in the parent's frame, so destroying a suspended root also frees the
        // chain of children below it.
        child.destroy();
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& other)
{
    Wait w;
    w.kind = Wait::Kind::Routine;
    w.routine = other.id();
    return WaitAwaiter{this, std::move(w)};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) { return ChildAwaiter{child.Release()}; }

Coroutine RoutineScheduler::Start(const Object* owner, Routine routine)
{
    if (!routine.handle()) {
        return {};
    }
    SchedulerState& s = S();
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.id = s.nextId++;
    const Object* ownerObject = owner;
    e.ownerPtr = ownerObject;
    e.owner = ownerObject ? ownerObject->objectId() : ObjectId{};
    e.root = std::move(routine);
    e.current = e.root.handle();
    e.root.handle().promise().entry = &e;
    s.entries.push_back(std::move(entry));
    // Copied out because Compact may destroy the entry when the routine ends in its first step.
    const uint64_t id = e.id;
    ++s.depth;
    Step(e);
    --s.depth;
    if (e.stopRequested) {
        e.done = true;
    }
    Compact();
    return Coroutine(id);
}

void RoutineScheduler::Stop(Coroutine coroutine)
{
    RoutineEntry* e = FindEntry(coroutine.id());
    if (e == nullptr || e->done) {
        return;
    }
    if (e->running) {
        // A running frame cannot be destroyed under itself, so it goes on to its next suspension
        // and is marked done afterwards.
        e->stopRequested = true;
        return;
    }
    e->done = true;
    Compact();
}

void RoutineScheduler::StopAll(const Object* owner)
{
    const Object* ownerObject = owner;
    for (auto& e : S().entries) {
        if (e->ownerPtr == ownerObject && !e->done) {
            if (e->running) {
                e->stopRequested = true;
            } else {
                e->done = true;
            }
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id)
{
    const RoutineEntry* e = FindEntry(id);
    // A routine asked to stop already counts as ended, although its code may still be running.
    return e != nullptr && !e->done && !e->stopRequested;
}

void RoutineScheduler::ResumeFrame() { ResumePhase(Wait::Kind::NextFrame); }
void RoutineScheduler::ResumeFixedUpdate() { ResumePhase(Wait::Kind::FixedUpdate); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(Wait::Kind::EndOfFrame); }

size_t RoutineScheduler::RunningCount()
{
    return static_cast<size_t>(std::count_if(
        S().entries.begin(), S().entries.end(), [](const auto& e) { return !e->done && !e->stopRequested; }));
}

void RoutineScheduler::Shutdown()
{
    SchedulerState& s = S();
    // Moved out first, so destructors in the routines' frames that call the scheduler find an
    // empty list, not one being torn down.
    auto entries = std::move(s.entries);
    s.entries.clear();
    entries.clear();
}

} // namespace Engine
