/*
 * Runs a state machine per controller layer: parameters steer transitions, states advance through
 * clips, and clips raise events on the object. Bind copies the controller's defaults into _values
 * and _layers, indexed like the controller's own lists, and has to succeed before either is used.
 * Update takes each layer through AdvanceLayer, which picks transitions, moves time with MoveTime
 * and changes state with Enter. Event handlers may call back into the animator in the middle of
 * this, so Enter counts state changes in _serial and MoveTime stops when that number moves.
 */
#include "engine/anim/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>

namespace Engine {

QV_REGISTER_TYPE(Animator)

namespace {
// Two states with exit time 0 that lead to each other use up no time, so without this limit
// AdvanceLayer would not end. The time left over is dropped.
constexpr int kMaxStepsPerUpdate = 64;
// Bounds the event passes when a very short clip meets a long step; the state's time still moves
// the full way.
constexpr int kMaxLoopsPerUpdate = 10000;

const char* TypeName(AnimatorParameterType t)
{
    switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
} // namespace

// FNV-1a over the bytes of the name. The cast to unsigned char keeps bytes above 127 from being
// sign-extended, and the unsigned product wraps by definition. Play by name relies on states being
// hashed the same way.
int Animator::StringToHash(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(AnimatorController* c)
{
    controller.Reset(c);
    // Makes the next Bind start over, even when the same controller is set again.
    _bound = nullptr;
}

// (Re)starts from the controller's defaults whenever the controller changed.
bool Animator::Bind() const
{
    const AnimatorController* c = controller.get();
    // An unchanged controller keeps the current values and states; this is the usual path, as
    // nearly every query comes through here.
    if (c == _bound) {
        return c != nullptr;
    }
    _bound = c;
    _values.clear();
    _layers.clear();
    if (c == nullptr) {
        return false;
    }
    _values.reserve(c->parameters().size());
    _layers.reserve(c->layers().size());
    for (const AnimatorParameter& p : c->parameters()) {
        _values.push_back(p.defaultValue);
    }
    for (const AnimatorLayer& l : c->layers()) {
        // Written directly rather than through Enter, so binding does not count as a state change.
        _layers.push_back(LayerState{l.defaultState, 0.0});
    }
    return true;
}

// Returns -1 both for an unknown name and for a missing controller. An index of 0 or more means
// that Bind succeeded, so callers may use _bound and _values with it.
int Animator::ParameterIndex(std::string_view name) const
{
    if (!Bind()) {
        return -1;
    }
    const auto& ps = _bound->parameters();
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Animator::ParameterIndex(int id) const
{
    if (!Bind()) {
        return -1;
    }
    const auto& ps = _bound->parameters();
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].nameHash == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::SetValue(int index, float value, AnimatorParameterType expected, std::string_view what)
{
    if (index < 0) {
        Debug::LogWarning("Animator on '" + name() + "': parameter '" + std::string(what) + "' does not exist");
        return;
    }
    const AnimatorParameter& p = _bound->parameters()[static_cast<size_t>(index)];
    // Int and Float parameters accept each other's setters, while Bool and Trigger need the exact
    // type; a mismatch warns and leaves the value alone.
    const bool numeric = expected == AnimatorParameterType::Int || expected == AnimatorParameterType::Float;
    const bool fits = numeric ? (p.type == AnimatorParameterType::Int || p.type == AnimatorParameterType::Float)
                              : p.type == expected;
    if (!fits) {
        Debug::LogWarning("Animator on '" + name() + "': parameter '" + p.name + "' is a " + TypeName(p.type) +
            ", not a " + TypeName(expected));
        return;
    }
    // Values are held as floats whatever their type. SetFloat with 2.7 on an Int parameter stores
    // 2, and -2.7 stores -2.
    _values[static_cast<size_t>(index)] = p.type == AnimatorParameterType::Int ? std::trunc(value) : value;
}

// The type is not checked: a missing parameter reads as 0 without a warning, and GetBool on a
// trigger tells whether it is set.
float Animator::Value(int index, AnimatorParameterType) const
{
    return index < 0 ? 0.0f : _values[static_cast<size_t>(index)];
}

void Animator::SetBool(std::string_view n, bool v) { SetValue(ParameterIndex(n), v ? 1.0f : 0.0f, AnimatorParameterType::Bool, n); }
void Animator::SetBool(int id, bool v) { SetValue(ParameterIndex(id), v ? 1.0f : 0.0f, AnimatorParameterType::Bool, std::to_string(id)); }
bool Animator::GetBool(std::string_view n) const { return Value(ParameterIndex(n), AnimatorParameterType::Bool) != 0.0f; }
bool Animator::GetBool(int id) const { return Value(ParameterIndex(id), AnimatorParameterType::Bool) != 0.0f; }
// The value passes through a float, which is exact only up to 16777216 in size; 16777217 reads
// back as 16777216.
void Animator::SetInteger(std::string_view n, int v) { SetValue(ParameterIndex(n), static_cast<float>(v), AnimatorParameterType::Int, n); }
void Animator::SetInteger(int id, int v) { SetValue(ParameterIndex(id), static_cast<float>(v), AnimatorParameterType::Int, std::to_string(id)); }
int Animator::GetInteger(std::string_view n) const { return static_cast<int>(Value(ParameterIndex(n), AnimatorParameterType::Int)); }
int Animator::GetInteger(int id) const { return static_cast<int>(Value(ParameterIndex(id), AnimatorParameterType::Int)); }
void Animator::SetFloat(std::string_view n, float v) { SetValue(ParameterIndex(n), v, AnimatorParameterType::Float, n); }
void Animator::SetFloat(int id, float v) { SetValue(ParameterIndex(id), v, AnimatorParameterType::Float, std::to_string(id)); }
float Animator::GetFloat(std::string_view n) const { return Value(ParameterIndex(n), AnimatorParameterType::Float); }
float Animator::GetFloat(int id) const { return Value(ParameterIndex(id), AnimatorParameterType::Float); }
// A trigger stays set until a transition that names it is taken or ResetTrigger clears it, so it
// can be set well before it is used.
void Animator::SetTrigger(std::string_view n) { SetValue(ParameterIndex(n), 1.0f, AnimatorParameterType::Trigger, n); }
void Animator::SetTrigger(int id) { SetValue(ParameterIndex(id), 1.0f, AnimatorParameterType::Trigger, std::to_string(id)); }
void Animator::ResetTrigger(std::string_view n) { SetValue(ParameterIndex(n), 0.0f, AnimatorParameterType::Trigger, n); }
void Animator::ResetTrigger(int id) { SetValue(ParameterIndex(id), 0.0f, AnimatorParameterType::Trigger, std::to_string(id)); }
bool Animator::HasParameter(std::string_view n) const { return ParameterIndex(n) >= 0; }

int Animator::layerCount() const { return Bind() ? static_cast<int>(_layers.size()) : 0; }

bool Animator::HasState(int layer, int hash) const
{
    return Bind() && layer >= 0 && layer < layerCount() &&
        _bound->layers()[static_cast<size_t>(layer)].FindState(hash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    if (!Bind() || layer < 0 || layer >= layerCount()) {
        return info;
    }
    const LayerState& ls = _layers[static_cast<size_t>(layer)];
    const AnimatorLayer& l = _bound->layers()[static_cast<size_t>(layer)];
    // A layer without states has no valid current state to index, so the default info is returned.
    if (l.states.empty()) {
        return info;
    }
    const AnimatorState& s = l.states[static_cast<size_t>(ls.state)];
    const AnimationClip* clip = s.clip >= 0 ? &_bound->animationClips()[static_cast<size_t>(s.clip)] : nullptr;
    info.name = s.name;
    info.shortNameHash = s.nameHash;
    info.length = clip ? clip->length : 0.0f;
    info.loop = clip && clip->loop;
    info.speed = StateRate(s);
    // Counts loops: 5 seconds into a 2-second clip gives 2.5. It can pass 1 without looping too,
    // since the time is not clamped. A state without clip length reports 1, as if finished.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(ls.time / info.length) : 1.0f;
    return info;
}

// Multiplies the state's speed, the animator's and, if it exists, the named parameter: 2 * 0.5 * 3
// gives 3. A missing parameter leaves the rate as it is, and a negative product becomes 0, so time
// does not run backwards.
float Animator::StateRate(const AnimatorState& s) const
{
    float rate = s.speed * speed;
    if (!s.speedParameter.empty()) {
        const int i = ParameterIndex(s.speedParameter);
        if (i >= 0) {
            rate *= _values[static_cast<size_t>(i)];
        }
    }
    return std::max(0.0f, rate);
}

void Animator::Enter(int layer, int state, double time)
{
    _layers[static_cast<size_t>(layer)] = LayerState{state, time};
    // Counts even when the same state is entered again, so a handler that restarts the current
    // state is noticed too. The counter is shared by the layers.
    ++_serial;
}

// A negative layer searches them all and takes the first that has the state; otherwise only the
// given layer is tried.
int Animator::FindStateLayer(int hash, int layer) const
{
    if (layer >= 0) {
        return layer < layerCount() && _bound->layers()[static_cast<size_t>(layer)].FindState(hash) >= 0 ? layer : -1;
    }
    for (int i = 0; i < layerCount(); ++i) {
        if (_bound->layers()[static_cast<size_t>(i)].FindState(hash) >= 0) {
            return i;
        }
    }
    return -1;
}

void Animator::PlayAt(int hash, int layer, float time, bool normalized, std::string_view label)
{
    if (!Bind()) {
        Debug::LogWarning("Animator on '" + name() + "' has no controller to play '" + std::string(label) + "'");
        return;
    }
    const int li = FindStateLayer(hash, layer);
    if (li < 0) {
        Debug::LogWarning("Animator on '" + name() + "': state '" + std::string(label) + "' could not be found");
        return;
    }
    const AnimatorLayer& l = _bound->layers()[static_cast<size_t>(li)];
    const int si = l.FindState(hash);
    LayerState& ls = _layers[static_cast<size_t>(li)];
    // The marker is compared exactly. With it, a state already playing goes on undisturbed, and
    // another one starts from 0.
    if (time == kKeepTime) {
        if (ls.state != si) {
            Enter(li, si, 0.0);
        }
        return;
    }
    const AnimatorState& s = l.states[static_cast<size_t>(si)];
    const float length = s.clip >= 0 ? _bound->animationClips()[static_cast<size_t>(s.clip)].length : 0.0f;
    // A normalized 0.5 in a 2-second clip starts at 1 second. Without a clip the length is 0, so
    // normalized times start at 0. Events before the starting point are not raised.
    Enter(li, si, std::max(0.0, normalized ? static_cast<double>(time) * length : static_cast<double>(time)));
}

void Animator::Play(std::string_view state, int layer, float t) { PlayAt(StringToHash(state), layer, t, true, state); }
void Animator::Play(int hash, int layer, float t) { PlayAt(hash, layer, t, true, std::to_string(hash)); }
void Animator::PlayInFixedTime(std::string_view state, int layer, float t) { PlayAt(StringToHash(state), layer, t, false, state); }

// The conditions must all hold, so an empty list holds at once. A condition on a missing parameter
// blocks the transition. Triggers are only read here; Consume clears them once the transition is
// really taken.
bool Animator::Holds(const AnimatorTransition& t) const
{
    for (const AnimatorCondition& c : t.conditions) {
        const int i = ParameterIndex(c.parameter);
        if (i < 0) {
            return false;
        }
        const float v = _values[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v != 0.0f; break;
        case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
        case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
        case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

void Animator::Consume(const AnimatorTransition& t)
{
    for (const AnimatorCondition& c : t.conditions) {
        const int i = ParameterIndex(c.parameter);
        // Only triggers are used up; bools and numbers keep their value and can fire the
        // transition again.
        if (i >= 0 && _bound->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) {
            _values[static_cast<size_t>(i)] = 0.0f;
        }
    }
}

// Transitions that wait for no exit time: those from any state first, then the state's own.
bool Animator::TakeConditionTransition(int layer)
{
    const AnimatorLayer& l = _bound->layers()[static_cast<size_t>(layer)];
    const int current = _layers[static_cast<size_t>(layer)].state;
    // A from of -1 marks a transition from any state. Within each of the two rounds the
    // controller's order decides, as the first one that holds is taken.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : l.transitions) {
            if (t.hasExitTime || (fromAny ? t.from != -1 : t.from != current)) {
                continue;
            }
            // Without this, a condition that stays true would restart the current state on every
            // update.
            if (fromAny && t.to == current) {
                continue;
            }
            if (Holds(t)) {
                Consume(t);
                Enter(layer, t.to, 0.0);
                return true;
            }
        }
    }
    return false;
}

void Animator::Raise(const AnimationEvent& e)
{
    MessageArg arg = MessageArg::None();
    // Only one argument is sent: the string goes before the float, and the float before the int.
    if (e.string) {
        arg = MessageArg::String(*e.string);
    } else if (e.floatValue) {
        arg = MessageArg::Float(*e.floatValue);
    } else if (e.intValue) {
        arg = MessageArg::Int(*e.intValue);
    }
    // The insert succeeds once per function name, so an event without receiver warns the first
    // time and not on every loop.
    if (!gameObject()->SendMessage(e.function, arg) && _unheard.insert(e.function).second) {
        Debug::LogWarning("Animation event '" + e.function + "' on '" + name() + "' has no receiver");
    }
}

// Returns false when a handler changed state, disabled or destroyed this animator; the caller must
// then stop, since its view of the layer is out of date.
bool Animator::MoveTime(int layer, double to)
{
    LayerState& ls = _layers[static_cast<size_t>(layer)];
    const AnimatorState& s = _bound->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    const AnimationClip* clip = s.clip >= 0 ? &_bound->animationClips()[static_cast<size_t>(s.clip)] : nullptr;
    const double from = ls.time;
    // Set before the events are raised: a handler reads the new time, and a Play it makes is not
    // overwritten afterwards.
    ls.time = to;
    if (clip == nullptr || clip->events.empty() || to <= from) {
        return true;
    }
    const double length = clip->length;
    const uint64_t serial = _serial;
    // Raises the events in [a, b) of one pass of the clip, and those at its end when b reaches it.
    auto pass = [&](double a, double b) {
        for (const AnimationEvent& e : clip->events) {
            const double t = e.time;
            const bool inside = t >= a && t < b;
            // In a 1-second clip, an event at 1.0 is outside [0.9, 1.0) but is raised as the pass
            // reaches the end. Requiring a < length keeps it from repeating while the time runs on
            // past the end.
            const bool atEnd = b >= length && t >= length && a < length;
            if (!inside && !atEnd) {
                continue;
            }
            Raise(e);
            if (_serial != serial || IsDestroyed() || !isActiveAndEnabled()) {
                return false;
            }
        }
        return true;
    };
    if (!clip->loop || length <= 0.0) {
        // Past the end both bounds become the length, which leaves an empty range and no events.
        return pass(std::min(from, length), std::min(to, length));
    }
    double at = from;
    for (int loops = 0; at < to && loops < kMaxLoopsPerUpdate; ++loops) {
        // Splits the step at loop borders: from 1.8 to 2.3 in a 1-second clip gives the passes
        // [0.8, 1.0) and [0, 0.3).
        const double cycle = std::floor(at / length);
        const double cycleEnd = (cycle + 1.0) * length;
        const double until = std::min(to, cycleEnd);
        if (!pass(at - cycle * length, until - cycle * length)) {
            return false;
        }
        at = until;
    }
    return true;
}

void Animator::AdvanceLayer(int layer, float dt)
{
    // Runs before time moves, so a step of 0 can still change state through conditions.
    TakeConditionTransition(layer);
    double remaining = dt;
    for (int step = 0; step < kMaxStepsPerUpdate && remaining > 0.0; ++step) {
        // A copy on purpose: MoveTime changes the layer's time, and the old one is needed below to
        // work out the time spent.
        const LayerState ls = _layers[static_cast<size_t>(layer)];
        const AnimatorLayer& l = _bound->layers()[static_cast<size_t>(layer)];
        const AnimatorState& s = l.states[static_cast<size_t>(ls.state)];
        const double rate = StateRate(s);
        // A stopped state reaches no exit time; only the condition transitions above can leave it.
        if (rate <= 0.0) {
            return;
        }
        const AnimationClip* clip = s.clip >= 0 ? &_bound->animationClips()[static_cast<size_t>(s.clip)] : nullptr;
        const double length = clip ? clip->length : 0.0;
        const double target = ls.time + remaining * rate;
        // The first exit-time transition the state reaches within this step.
        const AnimatorTransition* exit = nullptr;
        double exitAt = target;
        for (const AnimatorTransition& t : l.transitions) {
            // Conditions are tested before this step's events are raised, so a parameter set by a
            // handler does not affect this choice.
            if (!t.hasExitTime || (t.from != ls.state && t.from != -1) || !Holds(t)) {
                continue;
            }
            double at = t.exitTime * length;
            if (at < ls.time && clip != nullptr && clip->loop && length > 0.0) {
                // Finds the next pass of the exit point in a loop. With length 2 and exit time
                // 0.75 the point is 1.5; at time 4.2 it moves by two loops to 5.5.
                at += length * std::ceil((ls.time - at) / length);
            }
            // An exit point already passed in a clip that does not loop counts as reached now.
            at = std::max(at, ls.time);
            // The earliest exit wins, and on a tie the one listed first.
            if (at <= exitAt && (exit == nullptr || at < exitAt)) {
                exit = &t;
                exitAt = at;
            }
        }
        if (!MoveTime(layer, exitAt)) {
            return;
        }
        // Turns clip time back into frame time: 0.5 seconds of clip at rate 2 uses 0.25 of the
        // step. The rest is spent in the next state.
        remaining -= (exitAt - ls.time) / rate;
        if (exit == nullptr) {
            return;
        }
        Consume(*exit);
        Enter(layer, exit->to, 0.0);
        // The new state may have a condition that already holds, and it is then left before any
        // time passes in it.
        TakeConditionTransition(layer);
    }
}

void Animator::Update(float dt)
{
    // A negative step is refused, while 0 goes through so that conditions are still tested.
    if (!Bind() || dt < 0.0f) {
        return;
    }
    for (int i = 0; i < layerCount(); ++i) {
        if (_bound->layers()[static_cast<size_t>(i)].states.empty()) {
            continue;
        }
        AdvanceLayer(i, dt);
        // An event handler may have destroyed this animator, and its layers must not be touched
        // after that.
        if (IsDestroyed()) {
            return;
        }
    }
}

void Animator::Advance() { Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::OnEnable()
{
    if (_resetOnEnable) {
        // Makes the next Bind restore the default states and parameters, so values set while
        // disabled are lost as well.
        _bound = nullptr;
        _resetOnEnable = false;
    }
    DrivenList<Animator>::Add(this);
}

void Animator::OnDisable()
{
    DrivenList<Animator>::Remove(this);
    // Only noted here and carried out in OnEnable, so the last state and values can still be read
    // while disabled.
    _resetOnEnable = !keepAnimatorStateOnDisable;
}

} // namespace Engine
