#pragma once
// One pointer event: where the pointer is and how far it moved since the last event, in pixels.
#include "engine/Math.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};
    bool dragging = false;
    int clickCount = 0;
    GameObject* pointerPress = nullptr;
    // A handler that takes the event keeps it from going further.
    bool used = false;
    void Use() { used = true; }
};

} // namespace Engine
