/*
 * Turns input requests into per-frame state held in one shared static. Key, button and touch
 * setters only record a request or queue a command, and BeginFrame then moves these into the held,
 * previous and touch state that the getters read. It has to run once per frame before the getters,
 * because the down and up answers come from comparing held with previous. Axes skip this step: a
 * set value is readable at once.
 */
#include "engine/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

namespace Engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct TouchCommand {
    enum class Kind { Down, Move, Up } kind;
    int finger;
    Vector2 position;
};
struct ButtonState {
    bool requested = false;
    bool tap = false;
    bool held = false;
    bool previous = false;
};
struct InputState {
    std::bitset<kKeys> requested; // what the host or test holds down
    std::bitset<kKeys> taps;      // pressed for one frame only
    std::bitset<kKeys> held;
    std::bitset<kKeys> previous;
    std::vector<Touch> touches;
    std::vector<TouchCommand> touchQueue;
    // Kept between frames, so stepping the touches allocates nothing once warm.
    std::vector<TouchCommand> laterScratch;
    std::vector<int> steppedScratch;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, ButtonState, std::less<>> buttons;
};
InputState& S()
{
    static InputState state;
    return state;
}
// The modulo keeps the index inside the bitset, whose test and set throw when out of range;
// KeyCode::Count (512) wraps to 0.
size_t Index(KeyCode k) { return static_cast<size_t>(k) % kKeys; }
} // namespace

bool Input::GetKey(KeyCode key) { return S().held.test(Index(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().held.test(Index(key)) && !S().previous.test(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return !S().held.test(Index(key)) && S().previous.test(Index(key)); }
void Input::SetKey(KeyCode key, bool held) { S().requested.set(Index(key), held); }
void Input::TapKey(KeyCode key) { S().taps.set(Index(key)); }
// Leaves held and previous alone, so after the next BeginFrame a key that was down still reports
// GetKeyUp.
void Input::ReleaseAll()
{
    S().requested.reset();
    S().taps.reset();
    S().touchQueue.clear();
    S().axes.clear();
    for (auto& [name, b] : S().buttons) {
        b.requested = false;
        b.tap = false;
    }
}

// Clears held and previous too, so no up edges follow. The scratch lists can stay, as StepTouches
// empties them before use.
void Input::Reset()
{
    InputState& s = S();
    s.requested.reset();
    s.taps.reset();
    s.held.reset();
    s.previous.reset();
    s.touches.clear();
    s.touchQueue.clear();
    s.axes.clear();
    s.buttons.clear();
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index)
{
    const auto& t = S().touches;
    // A bad index yields a default Touch, whose phase is Began, so check touchCount first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
void Input::TouchDown(int finger, const Vector2& p) { S().touchQueue.push_back({TouchCommand::Kind::Down, finger, p}); }
void Input::TouchMove(int finger, const Vector2& p) { S().touchQueue.push_back({TouchCommand::Kind::Move, finger, p}); }
void Input::TouchUp(int finger) { S().touchQueue.push_back({TouchCommand::Kind::Up, finger, Vector2(0.0f)}); }

float Input::GetAxis(std::string_view name)
{
    const auto it = S().axes.find(name);
    return it == S().axes.end() ? 0.0f : it->second;
}
void Input::SetAxis(std::string_view name, float value) { S().axes[std::string(name)] = std::clamp(value, -1.0f, 1.0f); }

namespace {
// Looks up without inserting, so asking about an unknown button creates no entry.
const ButtonState* FindButton(std::string_view name)
{
    const auto it = S().buttons.find(name);
    return it == S().buttons.end() ? nullptr : &it->second;
}
// Down, Move and Up queued together for one finger show as Began, Moved and Ended over three
// frames, and the touch is gone in the fourth.
void StepTouches(InputState& s)
{
    // Fingers lifted last frame are gone; the others stand still until moved.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                        [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    if (s.touchQueue.empty()) {
        return;
    }
    // One command per finger and frame; the rest wait for the next frames in order.
    std::vector<int>& stepped = s.steppedScratch;
    std::vector<TouchCommand>& later = s.laterScratch;
    stepped.clear();
    later.clear();
    for (const TouchCommand& c : s.touchQueue) {
        // Once a finger has stepped, its remaining commands are deferred in order, even if the
        // first had no effect.
        if (std::find(stepped.begin(), stepped.end(), c.finger) != stepped.end()) {
            later.push_back(c);
            continue;
        }
        stepped.push_back(c.finger);
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == c.finger; });
        if (c.kind == TouchCommand::Kind::Down && it == s.touches.end()) {
            Touch t;
            t.fingerId = c.finger;
            t.position = c.position;
            s.touches.push_back(t);
        } else if (it != s.touches.end() && c.kind != TouchCommand::Kind::Up) {
            // Needs the old position, so it comes before the overwrite.
            it->deltaPosition = c.position - it->position;
            it->position = c.position;
            it->phase = TouchPhase::Moved;
        } else if (it != s.touches.end()) {
            it->phase = TouchPhase::Ended;
        }
    }
    // Swapping keeps both buffers' capacity for reuse.
    s.touchQueue.swap(later);
}
} // namespace

bool Input::GetButton(std::string_view name)
{
    const ButtonState* b = FindButton(name);
    return b && b->held;
}
bool Input::GetButtonDown(std::string_view name)
{
    const ButtonState* b = FindButton(name);
    return b && b->held && !b->previous;
}
bool Input::GetButtonUp(std::string_view name)
{
    const ButtonState* b = FindButton(name);
    return b && !b->held && b->previous;
}
void Input::SetButton(std::string_view name, bool held) { S().buttons[std::string(name)].requested = held; }
void Input::TapButton(std::string_view name) { S().buttons[std::string(name)].tap = true; }

void Input::BeginFrame()
{
    InputState& s = S();
    // Must precede the update of held, or no edge would ever show.
    s.previous = s.held;
    // A tap on a key already requested changes nothing; otherwise it gives down this frame and up
    // the next.
    s.held = s.requested | s.taps;
    s.taps.reset();
    for (auto& [name, b] : s.buttons) {
        b.previous = b.held;
        b.held = b.requested || b.tap;
        b.tap = false;
    }
    StepTouches(s);
}

} // namespace Engine
