#pragma once
// Keys, touches, named axes and buttons, fed by the host or a test: what is held now, and what
// went down or up this frame. The phone's back key is Escape.
#include "engine/Math.h"

#include <cstdint>
#include <string_view>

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

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f}; // pixels from the lower left of the screen
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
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
    // Back to nothing held or touched, queued steps dropped: how a new runtime starts.
    static void Reset();

    // Touches of this frame, in the order the fingers went down (an ended one stays for its frame).
    static int touchCount();
    static Touch GetTouch(int index);
    // Queued for the coming frames; each finger takes one step a frame (down, moves, up).
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId);

    // Named axes (-1..1) and buttons ("Horizontal", "Fire1"), held until changed.
    static float GetAxis(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static void SetButton(std::string_view name, bool held);
    // Down for the next frame, released the frame after.
    static void TapButton(std::string_view name);

    // For the frame loop.
    static void BeginFrame();
};

} // namespace Engine
