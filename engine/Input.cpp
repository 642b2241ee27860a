#include "engine/Input.h"

#include <bitset>

namespace Engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct InputState {
    std::bitset<kKeys> requested; // what the host or test holds down
    std::bitset<kKeys> taps;      // pressed for one frame only
    std::bitset<kKeys> held;
    std::bitset<kKeys> previous;
};
InputState& S()
{
    static InputState state;
    return state;
}
size_t Index(KeyCode k) { return static_cast<size_t>(k) % kKeys; }
} // namespace

bool Input::GetKey(KeyCode key) { return S().held.test(Index(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().held.test(Index(key)) && !S().previous.test(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return !S().held.test(Index(key)) && S().previous.test(Index(key)); }
void Input::SetKey(KeyCode key, bool held) { S().requested.set(Index(key), held); }
void Input::TapKey(KeyCode key) { S().taps.set(Index(key)); }
void Input::ReleaseAll()
{
    S().requested.reset();
    S().taps.reset();
}

void Input::BeginFrame()
{
    InputState& s = S();
    s.previous = s.held;
    s.held = s.requested | s.taps;
    s.taps.reset();
}

} // namespace Engine
