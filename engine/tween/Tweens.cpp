/*
 * Makes tweens and drives them. Each factory takes a core from NewCore and returns a handle to it;
 * value tweens also get a capture that stores the start values and an apply that writes the value
 * for a progress. AdvanceAll, hooked in by the first tween made, counts time, moves each running
 * core with Goto and completes the finished ones. Recycle then resets ended cores that nobody else
 * holds and lets the others wait. The pool is shared and has no lock, so calls must come from the
 * thread that runs the updates.
 */
#include "engine/tween/Tweens.h"

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace {

// Running tweens, and finished cores kept for reuse: tweens are made in battle frames, and a
// reused core keeps its storage. A finished core that a handle still holds waits in `held`
// until the last handle goes, so a handle never sees another tween's state.
struct TweenPool {
    // Also holds the parts of sequences, which stay here, skipped, until their sequence ends.
    std::vector<std::shared_ptr<TweenCore>> running;
    // These cores are already reset; NewCore takes them from the back.
    std::vector<std::shared_ptr<TweenCore>> spare;
    std::vector<std::shared_ptr<TweenCore>> held;
};

TweenPool& Pool()
{
    static TweenPool pool;
    return pool;
}

std::vector<std::shared_ptr<TweenCore>>& Running() { return Pool().running; }

// Room for n cores: a working size at the first growth, then double, so the lists do not reach
// each small new high in a battle frame of its own.
void Room(std::vector<std::shared_ptr<TweenCore>>& list, size_t n)
{
    // The first growth reserves 128 places; asking for 129 then reserves 258.
    if (n > list.capacity()) {
        list.reserve(std::max<size_t>(128, 2 * n));
    }
}

// Takes the finished cores out of the running list; the ones nobody else holds go back to the pool.
void Recycle()
{
    TweenPool& pool = Pool();
    // Every core that may move lands in one of the two lists.
    const size_t moving = pool.held.size() + pool.running.size();
    // With the room made up front, no push_back below has to allocate.
    Room(pool.spare, pool.spare.size() + moving);
    Room(pool.held, moving);
    const auto release = [&pool](std::shared_ptr<TweenCore>& core) {
        // A count of 1 means the pool's own pointer is the last one: no handle, sequence or wait
        // can still read the state.
        if (core.use_count() == 1) {
            core->Reset();
            pool.spare.push_back(std::move(core));
        } else {
            pool.held.push_back(std::move(core));
        }
    };
    auto& held = pool.held;
    // Compacts in place and keeps the order: of A, B and C with only A free, B moves to 0, C to 1,
    // and the list shrinks to 2. The index test avoids moving a pointer onto itself.
    size_t keep = 0;
    const size_t heldBefore = held.size();
    for (size_t i = 0; i < heldBefore; ++i) {
        if (held[i].use_count() == 1) {
            held[i]->Reset();
            pool.spare.push_back(std::move(held[i]));
        } else if (keep != i) {
            held[keep++] = std::move(held[i]);
        } else {
            ++keep;
        }
    }
    held.resize(keep);
    // The held list was gone through first, so a core that moves there now is not tested again
    // before the next frame.
    auto& live = pool.running;
    size_t kept = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->active) {
            release(live[i]);
        } else if (kept != i) {
            live[kept++] = std::move(live[i]);
        } else {
            ++kept;
        }
    }
    // The places past kept hold only pointers that were moved from.
    live.resize(kept);
}

void AdvanceAll()
{
    // Tweens made by a callback wait for the next frame. The snapshot's storage is kept from
    // frame to frame; it holds the tweens only while they advance.
    static std::vector<std::shared_ptr<TweenCore>> list;
    Room(list, Running().size());
    list.assign(Running().begin(), Running().end());
    for (const auto& core : list) {
        // Checked here and not when the snapshot was taken: a callback earlier in this pass may
        // have ended the tween or put it into a sequence.
        if (!core->active || core->nested) {
            continue;
        }
        // Comes before the pause test, so a paused tween also dies with its target.
        if (core->hasTarget && !core->target) {
            core->Kill();
            continue;
        }
        if (core->paused) {
            continue;
        }
        float dt = core->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (core->delayLeft > 0.0f) {
            core->delayLeft -= dt;
            if (core->delayLeft > 0.0f) {
                continue;
            }
            // Time left over from the delay counts for the tween: 0.010 seconds of delay and a
            // frame of 0.016 leave it 0.006.
            dt = -core->delayLeft;
            core->delayLeft = 0.0f;
        }
        core->elapsed += dt;
        const float total = core->TotalDuration();
        // A late frame does not overshoot: with a total of 1 and 1.006 elapsed, the tween goes to
        // 1. An endless tween has no total to stop at.
        core->Goto(total < 0.0f ? core->elapsed : std::min(core->elapsed, total));
        // A callback run inside Goto may have ended the tween, and then no update is reported.
        if (core->onUpdate && core->active) {
            Runtime::RunGuarded("tween update", core->onUpdate);
        }
        if (total >= 0.0f && core->elapsed >= total) {
            // Sets the final flags and runs the closing callbacks; it does nothing if a callback
            // has already ended the tween.
            core->Complete();
        }
    }
    // The snapshot must let go before Recycle counts owners, or each core would show at least two
    // and none would be reused.
    list.clear();
    Recycle();
}

std::shared_ptr<TweenCore> NewCore(float duration, const Object* target)
{
    static bool hooked = false;
    // The hook is added once however many tweens are made; a second one would advance them twice a
    // frame.
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(HookPhase::AfterUpdate, &AdvanceAll);
    }
    TweenPool& pool = Pool();
    std::shared_ptr<TweenCore> core;
    if (pool.spare.empty()) {
        core = std::make_shared<TweenCore>();
    } else {
        // A spare core was reset on its way in, so only the duration and target have to be set.
        core = std::move(pool.spare.back());
        pool.spare.pop_back();
    }
    core->duration = std::max(0.0f, duration);
    if (target != nullptr) {
        core->target.Reset(const_cast<Object*>(target));
        core->hasTarget = true;
    }
    Room(pool.running, pool.running.size() + 1);
    // The pool's share keeps the tween running when the caller drops the handle.
    pool.running.push_back(core);
    return core;
}

// The start values a tween keeps in its core (plain values only).
template <class T>
T From(const TweenCore& core, size_t at = 0)
{
    // The offset counts floats, not bytes, and the value read from there must fit in the eight
    // floats of the core.
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) % sizeof(float) == 0);
    T v;
    std::memcpy(static_cast<void*>(&v), core.from.data() + at, sizeof(T));
    return v;
}

template <class T>
void SetFrom(TweenCore& core, const T& v, size_t at = 0)
{
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) % sizeof(float) == 0);
    std::memcpy(core.from.data() + at, &v, sizeof(T));
}

float Lerp(float a, float b, float k) { return a + (b - a) * k; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float k) { return a + (b - a) * k; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float k) { return a + (b - a) * k; }
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float k)
{
    return Engine::Color{Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}
// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v) { return std::round(v); }
Vector2 Snap(const Vector2& v) { return glm::round(v); }
Vector3 Snap(const Vector3& v) { return glm::round(v); }

// A tween of one value read and written through its target; nothing is written once the target is gone.
template <class T, class Target, class Get, class Set>
Tween Make(Target* target, float duration, Get get, Set set, T end, bool snapping = false)
{
    auto core = NewCore(duration, target);
    Ref<Target> ref(target);
    // A plain pointer: a shared one inside the core's own callables would keep its count above 1,
    // and the core could not be recycled.
    TweenCore* c = core.get();
    core->capture = [ref, c, get] {
        if (Target* t = ref.get()) {
            SetFrom(*c, get(*t));
        }
    };
    core->apply = [ref, c, set, end, snapping](float k) {
        if (Target* t = ref.get()) {
            // Read from the core on each call, because the start is not known until capture has
            // run.
            const T start = From<T>(*c);
            // The ends land exactly, whatever the arithmetic in between.
            T v = k == 1.0f ? end : (k == 0.0f ? start : Lerp(start, end, k));
            // There is no Snap for colours, so this branch must not be compiled for them.
            if constexpr (!std::is_same_v<T, Engine::Color>) {
                if (snapping) {
                    // Snapping comes last, so even the end value is rounded: an end of 2.4 lands
                    // on 2.
                    v = Snap(v);
                }
            } else {
                (void)snapping; // colours are never snapped
            }
            set(*t, v);
        }
    };
    return Tween(core);
}

// Works on its own copy of the vector; the axis must be 0, 1 or 2.
Vector3 WithAxis(Vector3 v, int axis, float value)
{
    v[axis] = value;
    return v;
}

// A swing that starts and ends at 0, `vibrato` half waves fading out linearly.
float Swing(float k, int vibrato, float elasticity)
{
    // Exactly 0 at both ends, so a punch leaves its target at the start value.
    if (k <= 0.0f || k >= 1.0f) {
        return 0.0f;
    }
    // With vibrato 4, progress 0.125 is the first peak, 1 * 0.875. Progress 0.375 is the opposite
    // one, -1 * 0.625, or -0.3125 with an elasticity of 0.5. A vibrato below 1 counts as 1.
    float s = std::sin(k * static_cast<float>(std::max(1, vibrato)) * Math::kPi);
    if (s < 0.0f) {
        // Elasticity scales only the swings to the opposite side: at 0 they vanish, at 1 they keep
        // their full strength.
        s *= Math::Clamp01(elasticity);
    }
    return s * (1.0f - k);
}

// Points along the path with their distance from the start.
struct Polyline {
    std::vector<Vector3> points;
    std::vector<float> distances;
    // Finds the point by distance walked and not by point index, so even progress gives even speed
    // however unevenly the points lie.
    Vector3 At(float k) const
    {
        if (points.empty()) {
            return Vector3(0.0f);
        }
        if (k >= 1.0f || points.size() == 1) {
            return points.back();
        }
        const float wanted = std::max(0.0f, k) * distances.back();
        // With distances 0, 1 and 4, progress 0.5 wants 2: the search stops at index 2, and the
        // point lies a third of the way along that last piece.
        const auto it = std::lower_bound(distances.begin(), distances.end(), wanted);
        // At distance 0 the search stops at index 0, which has no point before it, so the first
        // piece is used.
        const size_t i = std::max<size_t>(1, static_cast<size_t>(it - distances.begin()));
        const float span = distances[i] - distances[i - 1];
        // Two equal points make a piece of length 0, which must not be divided by.
        const float f = span > 0.0f ? (wanted - distances[i - 1]) / span : 1.0f;
        return Lerp(points[i - 1], points[i], f);
    }
};

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve. For 0, 1, 2, 3 in one
// dimension, t = 0.5 gives 1.5.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                      (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Polyline BuildPath(const std::vector<Vector3>& nodes, PathType type, int resolution)
{
    Polyline line;
    if (nodes.empty()) {
        return line;
    }
    line.points.push_back(nodes.front());
    // Straight pieces need no points in between. A curve through 3 nodes at resolution 10 gets 1 +
    // 2 * 10 = 21 points.
    const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Vector3& p1 = nodes[i];
        const Vector3& p2 = nodes[i + 1];
        // The first and last nodes lack an outer neighbour and stand in for it themselves.
        const Vector3& p0 = i == 0 ? p1 : nodes[i - 1];
        const Vector3& p3 = i + 2 < nodes.size() ? nodes[i + 2] : p2;
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            // The last step takes the node itself, so rounding in the spline cannot shift it.
            line.points.push_back(s == steps ? p2 : (type == PathType::Linear ? Lerp(p1, p2, t) : CatmullRom(p0, p1, p2, p3, t)));
        }
    }
    // One running total for each point, never falling, as the binary search in At requires.
    line.distances.push_back(0.0f);
    for (size_t i = 1; i < line.points.size(); ++i) {
        line.distances.push_back(line.distances.back() + Math::Distance(line.points[i - 1], line.points[i]));
    }
    return line;
}

// Shared by Rotate and LocalRotate. The start is kept both as a rotation and as angles, because
// the mode decides which of the two is blended; local picks the space for reading and writing
// alike.
Tween RotateImpl(Transform* t, const Vector3& endEuler, float duration, RotateMode mode, bool local)
{
    auto core = NewCore(duration, t);
    Ref<Transform> ref(t);
    // The start rotation, then the start angles.
    constexpr size_t kAngles = 4;
    TweenCore* c = core.get();
    // The zeroed floats of a fresh core are no valid rotation, so identity stands there until
    // capture runs.
    SetFrom(*c, Math::Identity());
    SetFrom(*c, Vector3(0.0f), kAngles);
    core->capture = [ref, c, local] {
        if (Transform* tr = ref.get()) {
            SetFrom(*c, local ? tr->localRotation() : tr->rotation());
            SetFrom(*c, local ? tr->localEulerAngles() : tr->eulerAngles(), kAngles);
        }
    };
    const Quaternion endQ = Math::Euler(endEuler);
    core->apply = [ref, c, endQ, endEuler, mode, local](float k) {
        Transform* tr = ref.get();
        if (tr == nullptr) {
            return;
        }
        const Quaternion startQ = From<Quaternion>(*c);
        Quaternion q;
        if (mode == RotateMode::FastBeyond360) {
            // Blending angles keeps full turns: from 0 to 720 degrees, half way is 360. Blending
            // the rotations would not move at all, since 720 degrees ends where it began.
            q = k >= 1.0f ? endQ : Math::Euler(Lerp(From<Vector3>(*c, kAngles), endEuler, k));
        } else {
            Quaternion to = endQ;
            // A rotation and its negative turn an object the same way; taking the one nearer to
            // the start makes the blend go the short way round.
            if (glm::dot(startQ, to) < 0.0f) {
                to = -to;
            }
            q = k >= 1.0f ? endQ : glm::normalize(glm::slerp(startQ, to, k));
        }
        if (local) {
            tr->SetLocalRotation(q);
        } else {
            tr->SetRotation(q);
        }
    };
    return Tween(core);
}

} // namespace

// Has no target, so Tweens::Kill with an object does not find it unless SetTarget is called on the
// handle.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    auto core = NewCore(duration, nullptr);
    TweenCore* c = core.get();
    // The getter is called when the tween first runs, not here; an empty one counts as 0.
    core->capture = [c, getter] { SetFrom(*c, getter ? getter() : 0.0f); };
    core->apply = [c, setter, endValue](float k) {
        if (setter) {
            setter(k == 1.0f ? endValue : Lerp(From<float>(*c), endValue, k));
        }
    };
    return Tween(core);
}

Tween Tweens::ToInt(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration)
{
    auto core = NewCore(duration, nullptr);
    TweenCore* c = core.get();
    core->capture = [c, getter] { SetFrom(*c, static_cast<float>(getter ? getter() : 0)); };
    core->apply = [c, setter, endValue](float k) {
        if (setter) {
            // Rounds to the nearest whole number: from 0 to 5 at 0.3 is 1.5, which gives 2.
            setter(static_cast<int>(std::lround(Lerp(From<float>(*c), static_cast<float>(endValue), k))));
        }
    };
    return Tween(core);
}

Tween Tweens::ToVector(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration)
{
    auto core = NewCore(duration, nullptr);
    TweenCore* c = core.get();
    core->capture = [c, getter] { SetFrom(*c, getter ? getter() : Vector3(0.0f)); };
    core->apply = [c, setter, endValue](float k) {
        if (setter) {
            setter(k == 1.0f ? endValue : Lerp(From<Vector3>(*c), endValue, k));
        }
    };
    return Tween(core);
}

Tween Tweens::Move(Transform* t, const Vector3& end, float d, bool snapping)
{
    return Make(t, d, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, snapping);
}

namespace {
Tween MoveAxis(Transform* t, int axis, float end, float d, bool local)
{
    return Make(
        t, d, [axis, local](Transform& x) { return (local ? x.localPosition() : x.position())[axis]; },
        [axis, local](Transform& x, float v) {
            // The other two axes are read afresh at each write, so tweens on different axes of one
            // transform can run together.
            if (local) {
                x.SetLocalPosition(WithAxis(x.localPosition(), axis, v));
            } else {
                x.SetPosition(WithAxis(x.position(), axis, v));
            }
        },
        end);
}
} // namespace

Tween Tweens::MoveX(Transform* t, float end, float d) { return MoveAxis(t, 0, end, d, false); }
Tween Tweens::MoveY(Transform* t, float end, float d) { return MoveAxis(t, 1, end, d, false); }
Tween Tweens::MoveZ(Transform* t, float end, float d) { return MoveAxis(t, 2, end, d, false); }
Tween Tweens::LocalMoveX(Transform* t, float end, float d) { return MoveAxis(t, 0, end, d, true); }
Tween Tweens::LocalMoveY(Transform* t, float end, float d) { return MoveAxis(t, 1, end, d, true); }
Tween Tweens::LocalMoveZ(Transform* t, float end, float d) { return MoveAxis(t, 2, end, d, true); }

Tween Tweens::LocalMove(Transform* t, const Vector3& end, float d, bool snapping)
{
    return Make(t, d, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, snapping);
}

Tween Tweens::AnchorPos(RectTransform* t, const Vector2& end, float d, bool snapping)
{
    return Make(t, d, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, snapping);
}

Tween Tweens::AnchorPosX(RectTransform* t, float end, float d, bool snapping)
{
    return Make(t, d, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) { x.SetAnchoredPosition(Vector2(v, x.anchoredPosition().y)); }, end, snapping);
}

Tween Tweens::AnchorPosY(RectTransform* t, float end, float d, bool snapping)
{
    return Make(t, d, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) { x.SetAnchoredPosition(Vector2(x.anchoredPosition().x, v)); }, end, snapping);
}

Tween Tweens::SizeDelta(RectTransform* t, const Vector2& end, float d)
{
    return Make(t, d, [](RectTransform& x) { return x.sizeDelta(); }, [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end);
}

Tween Tweens::Rotate(Transform* t, const Vector3& e, float d, RotateMode mode) { return RotateImpl(t, e, d, mode, false); }
Tween Tweens::LocalRotate(Transform* t, const Vector3& e, float d, RotateMode mode) { return RotateImpl(t, e, d, mode, true); }

Tween Tweens::Scale(Transform* t, const Vector3& end, float d)
{
    return Make(t, d, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end);
}

Tween Tweens::Scale(Transform* t, float end, float d) { return Scale(t, Vector3(end), d); }

Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    auto core = NewCore(d, t);
    Ref<Transform> ref(t);
    TweenCore* c = core.get();
    SetFrom(*c, Math::Identity());
    core->capture = [ref, c] {
        if (Transform* x = ref.get()) {
            SetFrom(*c, x->localRotation());
        }
    };
    core->apply = [ref, c, punch, vibrato, elasticity](float k) {
        if (Transform* x = ref.get()) {
            const float s = Swing(k, vibrato, elasticity);
            const Quaternion start = From<Quaternion>(*c);
            // The punch turns about the axes of the start rotation. With no swing the stored start
            // is written back unchanged.
            x->SetLocalRotation(s == 0.0f ? start : start * Math::Euler(punch * s));
        }
    };
    return Tween(core);
}

Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity)
{
    auto core = NewCore(d, t);
    Ref<Transform> ref(t);
    TweenCore* c = core.get();
    SetFrom(*c, Vector3(1.0f));
    core->capture = [ref, c] {
        if (Transform* x = ref.get()) {
            SetFrom(*c, x->localScale());
        }
    };
    core->apply = [ref, c, punch, vibrato, elasticity](float k) {
        if (Transform* x = ref.get()) {
            // The swing is added to the captured scale and not to the present one, so it does not
            // build up from frame to frame.
            x->SetLocalScale(From<Vector3>(*c) + punch * Swing(k, vibrato, elasticity));
        }
    };
    return Tween(core);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float d, PathType type, bool local, int resolution)
{
    auto core = NewCore(d, t);
    Ref<Transform> ref(t);
    // Shared by both callables: capture fills the line and apply reads it.
    auto line = std::make_shared<Polyline>();
    core->capture = [ref, line, points = std::move(points), type, local, resolution] {
        if (Transform* x = ref.get()) {
            std::vector<Vector3> nodes;
            // The path begins where the transform stands when the tween first runs, so the line
            // cannot be built any earlier.
            nodes.push_back(local ? x->localPosition() : x->position());
            nodes.insert(nodes.end(), points.begin(), points.end());
            *line = BuildPath(nodes, type, resolution);
        }
    };
    core->apply = [ref, line, local](float k) {
        if (Transform* x = ref.get()) {
            const Vector3 p = line->At(k);
            if (local) {
                x->SetLocalPosition(p);
            } else {
                x->SetPosition(p);
            }
        }
    };
    return Tween(core);
}

Tween Tweens::Fade(CanvasGroup* g, float end, float d)
{
    return Make(g, d, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; }, end);
}

Tween Tweens::Fade(Graphic* g, float end, float d)
{
    // Touches only the alpha, so the other channels can change meanwhile.
    return Make(g, d, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, end);
}

Tween Tweens::Color(Graphic* g, const Engine::Color& end, float d)
{
    // Writes all four channels, so a Fade running on the same graphic competes with it for the
    // alpha.
    return Make(g, d, [](Graphic& x) { return x.color; }, [](Graphic& x, Engine::Color v) { x.color = v; }, end);
}

Tween Tweens::Value(Slider* s, float end, float d)
{
    // Reads the field but writes through SetValue, unlike the fades, which set their fields
    // directly.
    return Make(s, d, [](Slider& x) { return x.value; }, [](Slider& x, float v) { x.SetValue(v); }, end);
}

Sequence Tweens::CreateSequence()
{
    // The duration of 0 is not used: a sequence takes its length from its parts, callbacks and
    // intervals. One left empty completes on its first advance.
    auto core = NewCore(0.0f, nullptr);
    core->isSequence = true;
    core->ease = Ease::Linear;
    return Sequence(core);
}

namespace {
// Ends the running tweens a test accepts. Only the tweens running at the call are visited (ones a
// callback makes are appended past them), by index: the list stays where it is until the next
// advance recycles it, and a core is held while its callbacks run.
template <class Test>
int EndWhere(bool complete, Test test)
{
    int n = 0;
    const size_t count = Running().size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback that makes a tween can grow the list and move its
        // elements.
        const std::shared_ptr<TweenCore> core = Running()[i];
        // Parts are passed over, since they end with their sequence.
        if (core->active && !core->nested && test(*core)) {
            complete ? core->Complete() : core->Kill();
            ++n;
        }
    }
    return n;
}
} // namespace

int Tweens::Kill(const Object* target, bool complete)
{
    // The hasTarget test keeps tweens that never had a target from matching a null argument.
    return EndWhere(complete, [target](const TweenCore& core) { return core.hasTarget && core.target.get() == target; });
}

int Tweens::KillAll(bool complete)
{
    return EndWhere(complete, [](const TweenCore&) { return true; });
}

int Tweens::ActiveCount()
{
    const auto& list = Running();
    // Ended tweens stay in the list until the next advance, so they are left out here. A sequence
    // counts as one, and paused or delayed tweens count too.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& c) { return c->active && !c->nested; }));
}

} // namespace Engine
