/*
 * Delivers pointer events to the components that handle them, and plays whole taps and drags from
 * code. Each single event goes through Execute, which climbs from the target to the nearest object
 * with a handler of that kind. Tap and DragBy chain those events in order on one shared
 * PointerEventData, and check between steps that the target still exists, since a handler may
 * destroy it.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

namespace {
// The nearest object with an enabled handler takes the event: all its handlers of that kind run,
// its parents see nothing, and the result is true whether or not a handler called Use(). Each
// event kind climbs on its own, so a press may land on a child while the drag goes to its parent.
template <class Handler, class Call>
bool Execute(GameObject* target, PointerEventData& e, Call&& call)
{
    for (GameObject* o = target; o != nullptr; o = o->parentObject()) {
        // A destroyed or inactive object ends the search instead of being passed over, so its
        // parents do not get the event.
        if (o->IsDestroyed() || !o->activeInHierarchy()) {
            return false;
        }
        // The takers are listed before any is called, as a call may add or remove components;
        // a few fit on the stack, since a drag sends events every frame.
        constexpr size_t kOnStack = 8;
        Component* few[kOnStack];
        size_t count = 0;
        std::vector<Component*> many;
        for (const auto& c : o->components()) {
            if (c->IsDestroyed() || !c->isActiveAndEnabled() || dynamic_cast<Handler*>(c.get()) == nullptr) {
                continue;
            }
            if (many.empty() && count < kOnStack) {
                few[count++] = c.get();
                continue;
            }
            // The ninth taker moves the first eight into the vector and joins them there; from
            // then on `many` is not empty, so later ones go straight to it and the order is kept.
            if (many.empty()) {
                many.assign(few, few + count);
            }
            many.push_back(c.get());
        }
        const std::span<Component* const> takers =
            many.empty() ? std::span<Component* const>(few, count) : std::span<Component* const>(many);
        // No handler of this kind here, so the parent is tried next.
        if (takers.empty()) {
            continue;
        }
        for (Component* c : takers) {
            Ref<Component> alive(c);
            if (alive) {
                Runtime::RunGuarded("pointer event", [&] { call(*dynamic_cast<Handler*>(c), e); });
            }
        }
        return true;
    }
    return false;
}
} // namespace

bool PointerEvents::Down(GameObject* t, PointerEventData& e)
{
    return Execute<IPointerDownHandler>(t, e, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}
bool PointerEvents::Up(GameObject* t, PointerEventData& e)
{
    return Execute<IPointerUpHandler>(t, e, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}
bool PointerEvents::Click(GameObject* t, PointerEventData& e)
{
    return Execute<IPointerClickHandler>(t, e, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
}
bool PointerEvents::BeginDrag(GameObject* t, PointerEventData& e)
{
    return Execute<IBeginDragHandler>(t, e, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
}
bool PointerEvents::Drag(GameObject* t, PointerEventData& e)
{
    return Execute<IDragHandler>(t, e, [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}
bool PointerEvents::EndDrag(GameObject* t, PointerEventData& e)
{
    return Execute<IEndDragHandler>(t, e, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
}

// Sends down, up and click at one position. The result is true when any of the three found a
// handler, even if the click itself did not.
bool PointerEvents::Tap(GameObject* target, const Vector2& position)
{
    if (target == nullptr) {
        return false;
    }
    Ref<GameObject> alive(target);
    PointerEventData e;
    e.position = position;
    e.pressPosition = position;
    e.pointerPress = target;
    bool any = Down(target, e);
    if (alive) {
        // Up is called before `any` is tested, so that an earlier success does not skip it; the
        // click below does the same.
        any = Up(target, e) || any;
    }
    if (alive) {
        e.clickCount = 1;
        any = Click(target, e) || any;
    }
    return any;
}

void PointerEvents::DragBy(GameObject* target, const Vector2& from, const Vector2& to, int steps)
{
    if (target == nullptr) {
        return;
    }
    Ref<GameObject> alive(target);
    // At least one step, which also keeps the divisions below from dividing by zero.
    steps = std::max(1, steps);
    PointerEventData e;
    e.position = from;
    e.pressPosition = from;
    e.pointerPress = target;
    Down(target, e);
    e.dragging = true;
    // A drag begins once the pointer has moved: the begin event carries that first move.
    e.delta = (to - from) / static_cast<float>(steps);
    if (alive) {
        BeginDrag(target, e);
    }
    for (int i = 1; i <= steps && alive; ++i) {
        // Each point is worked out from the start, so rounding does not build up over the steps.
        // From (0, 0) to (100, 0) in 4 steps, the drags are at x = 25, 50, 75 and 100, each with a
        // delta of 25.
        const Vector2 next = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        e.delta = next - e.position;
        e.position = next;
        Drag(target, e);
    }
    // The pointer rests at its last position when the drag ends, so the end and up events carry no
    // movement.
    e.delta = Vector2(0.0f);
    if (alive) {
        EndDrag(target, e);
    }
    e.dragging = false;
    if (alive) {
        Up(target, e);
    }
}

} // namespace Engine
