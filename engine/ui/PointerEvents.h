#pragma once
// Sends pointer events to the handlers of an object (tests, the host's clicks, touch input).
// Each call goes to the object or, when it has no taker, its nearest parent that has one; only
// active and enabled components receive it. The return value says whether any handler ran.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;

class PointerEvents {
public:
    static bool Down(GameObject* target, PointerEventData& e);
    static bool Up(GameObject* target, PointerEventData& e);
    static bool Click(GameObject* target, PointerEventData& e);
    static bool BeginDrag(GameObject* target, PointerEventData& e);
    static bool Drag(GameObject* target, PointerEventData& e);
    static bool EndDrag(GameObject* target, PointerEventData& e);

    // A press and release with a click in between, at the pointer's position.
    static bool Tap(GameObject* target, const Vector2& position = Vector2(0.0f));
    // A drag from one position to another in `steps` moves (one event each).
    static void DragBy(GameObject* target, const Vector2& from, const Vector2& to, int steps = 1);
};

} // namespace Engine
