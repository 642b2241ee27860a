#pragma once
// Keys, fed by the host or a test: what is held now, and what went down or up this frame.
#include <cstdint>

namespace Engine {

enum class KeyCode : uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Count = 512
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The held state the next frame starts with.
    static void SetKey(KeyCode key, bool held);
    // Down for the next frame, released the frame after.
    static void TapKey(KeyCode key);
    static void ReleaseAll();

    // For the frame loop.
    static void BeginFrame();
};

} // namespace Engine
