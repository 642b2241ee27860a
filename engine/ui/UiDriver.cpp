/*
 * Turns touches into pointer events and writes the active interface out as text. DispatchTouches
 * keeps one Finger per touch id in a static list from the touch's beginning to its end, and passes
 * each change to FingerDown, FingerMove or FingerUp. These find their objects with RaycastTop,
 * which tests root canvases in world space, and with TakerOf, which climbs to a handler. Dump and
 * Describe only read the tree, while Click finds its object by path and skips the hit test.
 */
#include "engine/ui/UiDriver.h"

#include "engine/ActiveObjects.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace Engine {

namespace {
// %g drops trailing zeros and keeps six significant digits, so 100.0 prints as 100 and 0.25 as
// 0.25.
std::string Num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

// Newlines are escaped so that an object with a multi-line text still takes one line of the dump.
std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string SpriteName(const Sprite* s)
{
    if (s == nullptr) {
        return "none";
    }
    // The resource path is preferred; a sprite without one is shown by its name.
    const std::string path = Resources::PathOf(s);
    return Quoted(path.empty() ? s->name() : path);
}

// An inactive or destroyed object hides its whole subtree. Parents come before their children, two
// spaces less indented.
void DumpTree(const GameObject* o, int depth, std::ostringstream& out)
{
    if (o == nullptr || o->IsDestroyed() || !o->activeInHierarchy()) {
        return;
    }
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << UiDriver::Describe(o) << '\n';
    for (const auto& child : o->children()) {
        DumpTree(child.get(), depth + 1, out);
    }
}
// The walk goes on to the top, so the outermost canvas decides; the render mode of a nested canvas
// is not looked at.
const Canvas* ScreenRootCanvas(const GameObject* o)
{
    const Canvas* root = nullptr;
    for (; o != nullptr; o = o->parentObject()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root != nullptr && root->renderMode != Canvas::RenderMode::WorldSpace ? root : nullptr;
}

// A screen-space root canvas covers the screen with its pivot at the world origin.
Vector3 ScreenToWorld(const Vector2& p)
{
    // On a 1080x1920 screen, the point (540, 960) maps to the origin and (0, 0) to (-540, -960).
    // ScreenRect applies the opposite shift.
    return Vector3(p.x - static_cast<float>(Screen::width()) * 0.5f, p.y - static_cast<float>(Screen::height()) * 0.5f, 0.0f);
}

// A hit needs three things: an enabled graphic that is a raycast target, the point inside the
// rectangle, and canvas groups that let pointers through.
bool IsHitBy(const GameObject* o, const Vector3& world)
{
    const auto* rt = dynamic_cast<const RectTransform*>(o->transform());
    if (rt == nullptr) {
        return false;
    }
    bool target = false;
    for (const auto& c : o->components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g != nullptr && !g->IsDestroyed() && g->isActiveAndEnabled() && g->raycastTarget) {
            target = true;
            break;
        }
    }
    return target && RectTransformUtility::RectangleContainsWorldPoint(rt, world) && CanvasGroup::AllowsRaycasts(o);
}

// Visits parents before children and siblings in order, each hit replacing the last, so what is
// drawn later wins. Children are tested even when their parent is missed, since they may lie
// outside its rectangle. Without a hit, `top` keeps its value.
void TopmostIn(GameObject* o, const Vector3& world, GameObject*& top)
{
    if (o == nullptr || o->IsDestroyed() || !o->activeInHierarchy()) {
        return;
    }
    if (IsHitBy(o, world)) {
        top = o;
    }
    for (const auto& child : o->children()) {
        TopmostIn(child.get(), world, top);
    }
}

// The nearest object from `target` up that has an active component taking `Handler`.
template <class Handler>
GameObject* TakerOf(GameObject* target)
{
    for (GameObject* o = target; o != nullptr; o = o->parentObject()) {
        // An inactive or destroyed ancestor ends the search instead of being skipped.
        if (o->IsDestroyed() || !o->activeInHierarchy()) {
            return nullptr;
        }
        for (const auto& c : o->components()) {
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) {
                return o;
            }
        }
    }
    return nullptr;
}

// What is remembered of one touch between frames. The objects are held by Ref because handlers may
// destroy them while the finger is down; each use checks for null first.
struct Finger {
    int id = 0;
    Ref<GameObject> target;  // the raycast target it went down on
    Ref<GameObject> press;   // the click taker it would press
    Ref<GameObject> drag;    // the drag taker, once dragging
    PointerEventData data;
};

// The list outlives the frame. Adding or erasing an entry can invalidate references into it.
std::vector<Finger>& Fingers()
{
    static std::vector<Finger> fingers;
    return fingers;
}

void FingerDown(const Touch& t)
{
    auto& fingers = Fingers();
    // A new touch that reuses an id still in the list replaces the old record, which keeps ids
    // unique for the lookup in DispatchTouches.
    std::erase_if(fingers, [&](const Finger& f) { return f.id == t.fingerId; });
    Finger f;
    f.id = t.fingerId;
    f.data.pointerId = t.fingerId;
    f.data.position = t.position;
    f.data.pressPosition = t.position;
    GameObject* target = UiDriver::RaycastTop(t.position);
    f.target = target;
    if (target != nullptr) {
        // The click taker is fixed before Down is sent, so a handler that changes the tree does
        // not change what this finger would press.
        f.press = TakerOf<IPointerClickHandler>(target);
        f.data.pointerPress = f.press.get();
        PointerEvents::Down(target, f.data);
    }
    // A touch that hit nothing is recorded too, with null objects; its later moves and its end
    // then send no events.
    fingers.push_back(std::move(f));
}

void FingerMove(Finger& f, const Touch& t)
{
    // The delta runs from the previous position, so it must be taken before that is overwritten.
    // The threshold below is measured from where the finger went down.
    f.data.delta = t.position - f.data.position;
    f.data.position = t.position;
    if (!f.data.dragging) {
        const Vector2 moved = t.position - f.data.pressPosition;
        // Squared lengths are compared, with the limit itself still counting as a press: a move of
        // (6, 8) gives 100 and does not drag, (8, 8) gives 128 and does.
        if (moved.x * moved.x + moved.y * moved.y <= UiDriver::kDragThreshold * UiDriver::kDragThreshold) {
            return;
        }
        // Past the threshold the finger drags and presses nothing.
        f.data.dragging = true;
        f.press = Ref<GameObject>();
        f.data.pointerPress = nullptr;
        GameObject* target = f.target.get();
        // A begin-drag taker anywhere up the chain is preferred to a nearer object that takes only
        // drags. The choice is made once and holds until the finger lifts.
        f.drag = target != nullptr ? TakerOf<IBeginDragHandler>(target) : nullptr;
        if (!f.drag && target != nullptr) {
            f.drag = TakerOf<IDragHandler>(target);
        }
        if (GameObject* d = f.drag.get()) {
            PointerEvents::BeginDrag(d, f.data);
        }
    }
    // The move that crosses the threshold sends BeginDrag and then Drag. The reference is read
    // again because the first handler may have destroyed the object.
    if (GameObject* d = f.drag.get()) {
        PointerEvents::Drag(d, f.data);
    }
}

// Up goes out first, then either EndDrag or a possible click. A finger that has dragged never
// clicks, even if no object took the drag.
void FingerUp(Finger& f, const Touch& t)
{
    f.data.delta = Vector2(0.0f);
    f.data.position = t.position;
    if (GameObject* target = f.target.get()) {
        PointerEvents::Up(target, f.data);
    }
    if (f.data.dragging) {
        if (GameObject* d = f.drag.get()) {
            PointerEvents::EndDrag(d, f.data);
        }
        return;
    }
    GameObject* press = f.press.get();
    if (press == nullptr) {
        return;
    }
    // The hit test is repeated at release and the click takers are compared, not the targets:
    // going down on a button's label and up on its icon still clicks the button.
    GameObject* under = UiDriver::RaycastTop(t.position);
    if (under != nullptr && TakerOf<IPointerClickHandler>(under) == press) {
        f.data.clickCount = 1;
        PointerEvents::Click(press, f.data);
    }
}
} // namespace

GameObject* UiDriver::RaycastTop(const Vector2& screenPoint)
{
    // Root canvases are drawn by sorting order, equal orders in listing order: the hit of the
    // last one drawn is on top. Walked in place, as a touch comes in any frame.
    const Vector3 world = ScreenToWorld(screenPoint);
    GameObject* top = nullptr;
    int topOrder = 0;
    ForEachActiveObject([&](GameObject* o) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        // Nested canvases are skipped because the walk from their root already covers them; their
        // own sorting order plays no part.
        if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas() ||
            canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            return;
        }
        GameObject* hit = nullptr;
        TopmostIn(o, world, hit);
        // With orders 0, 5 and 5 all hit, the third canvas wins, as >= lets a later equal one
        // replace an earlier. The null test lets a first hit with a negative order in.
        if (hit != nullptr && (top == nullptr || canvas->sortingOrder >= topOrder)) {
            top = hit;
            topOrder = canvas->sortingOrder;
        }
    });
    return top;
}

// Gives the upright box around the four corners, so a rotated element reports its enclosing
// rectangle. On a 1000x800 screen, corners from (-50, -20) to (50, 20) give position 450,380 and
// size 100x40.
Rect UiDriver::ScreenRect(const RectTransform* rect)
{
    if (rect == nullptr || ScreenRootCanvas(rect->gameObject()) == nullptr) {
        return Rect{};
    }
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const float hw = static_cast<float>(Screen::width()) * 0.5f;
    const float hh = static_cast<float>(Screen::height()) * 0.5f;
    return Rect{minX + hw, minY + hh, maxX - minX, maxY - minY};
}

void UiDriver::DispatchTouches()
{
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began) {
            FingerDown(t);
            continue;
        }
        auto& fingers = Fingers();
        const auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == t.fingerId; });
        // A touch whose beginning was not recorded is ignored.
        if (it == fingers.end()) {
            continue;
        }
        if (t.phase == TouchPhase::Moved) {
            FingerMove(*it, t);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The record leaves the list before any handler runs, so the handlers work on this
            // local copy and the id is already free.
            Finger f = std::move(*it);
            fingers.erase(it);
            if (t.phase == TouchPhase::Ended) {
                FingerUp(f, t);
            } else if (GameObject* target = f.target.get()) {
                // A cancelled touch releases its target but clicks nothing.
                PointerEvents::Up(target, f.data);
            }
        }
    }
}

// The object must not be null. A typical line is: BtnBuy [200x80 at 0,-40]  button screen 440,880
// 200x80.
std::string UiDriver::Describe(const GameObject* o)
{
    std::ostringstream line;
    line << o->name();
    if (const auto* rt = dynamic_cast<const RectTransform*>(o->transform())) {
        const Vector2 s = rt->size();
        const Vector2 p = rt->anchoredPosition();
        line << " [" << Num(s.x) << "x" << Num(s.y) << " at " << Num(p.x) << "," << Num(p.y) << "]";
    }
    for (const auto& c : o->components()) {
        if (c->IsDestroyed()) {
            continue;
        }
        // A disabled component is still listed, with a mark after it, whereas a destroyed one is
        // left out.
        const bool off = !c->enabled();
        std::string part;
        if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            part = "text " + Quoted(text->text);
        } else if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            part = "image " + SpriteName(image->sprite.get());
            if (image->type == Image::Type::Filled) {
                part += " fill " + Num(image->fillAmount);
            }
            if (image->color.a != 1.0f) {
                part += " alpha " + Num(image->color.a);
            }
        } else if (const auto* raw = dynamic_cast<const RawImage*>(c.get())) {
            part = std::string("raw image ") + (raw->texture ? Quoted(raw->texture->name()) : "none");
        } else if (const auto* button = dynamic_cast<const Button*>(c.get())) {
            part = button->IsInteractable() ? "button" : "button (not interactable)";
            const Rect r = UiDriver::ScreenRect(dynamic_cast<const RectTransform*>(o->transform()));
            // ScreenRect returns an empty rectangle for a button that is not on a screen-space
            // canvas, and the position is then omitted.
            if (r.width > 0.0f || r.height > 0.0f) {
                part += " screen " + Num(r.x) + "," + Num(r.y) + " " + Num(r.width) + "x" + Num(r.height);
            }
        } else if (const auto* slider = dynamic_cast<const Slider*>(c.get())) {
            part = "slider " + Num(slider->value) + " of " + Num(slider->minValue) + ".." + Num(slider->maxValue);
        } else if (const auto* scroll = dynamic_cast<const ScrollRect*>(c.get())) {
            part = "scroll " + Num(scroll->horizontalNormalizedPosition()) + "," +
                Num(scroll->verticalNormalizedPosition());
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            part = "group alpha " + Num(group->alpha) + (group->interactable ? "" : " not interactable") +
                (group->blocksRaycasts ? "" : " not blocking");
        } else if (dynamic_cast<const Canvas*>(c.get()) != nullptr) {
            part = "canvas";
        }
        // Components of other kinds leave the part empty and add nothing to the line.
        if (!part.empty()) {
            line << "  " << part << (off ? " (disabled)" : "");
        }
    }
    return line.str();
}

std::string UiDriver::Dump(const GameObject* root)
{
    std::ostringstream out;
    DumpTree(root, 0, out);
    return out.str();
}

std::string UiDriver::Dump()
{
    std::ostringstream out;
    for (GameObject* o : AllActiveObjects()) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        // Nested canvases are printed within their root's tree, so listing them here would repeat
        // them. World-space roots are included, unlike in RaycastTop.
        if (canvas == nullptr || !canvas->isRootCanvas()) {
            continue;
        }
        DumpTree(o, 0, out);
    }
    return out.str();
}

// A Button on the object decides alone: if it refuses, no other handler is tried. No hit test is
// made, so a button covered by something else can still be pressed.
bool UiDriver::Click(std::string_view path)
{
    GameObject* target = GameObject::Find(path);
    if (target == nullptr) {
        Debug::LogWarning("UI click: no active object at '" + std::string(path) + "'");
        return false;
    }
    if (Button* button = target->GetComponent<Button>()) {
        if (!button->Click()) {
            Debug::LogWarning("UI click: '" + std::string(path) + "' is not interactable");
            return false;
        }
        return true;
    }
    if (!PointerEvents::Tap(target)) {
        Debug::LogWarning("UI click: nothing at '" + std::string(path) + "' takes a click");
        return false;
    }
    return true;
}

} // namespace Engine
