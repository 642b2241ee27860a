#pragma once
// How a person or a test sees and presses the headless screen.
//   Dump(): the visible user interface as an indented tree, one active object a line, with its
//   rectangle and what it shows (texts, images, buttons, sliders, scroll views, groups).
//   Click(path): presses the object at a path of names from a root ("Canvas/Shop/BtnBuy").
//   Touches: once a frame, before the updates, every touch of the frame goes to the widget under
//   it, as a finger on the phone's screen presses it (see DispatchTouches).
#include "engine/Gui.h"
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class RectTransform;

class UiDriver {
public:
    // Every root canvas of the loaded scenes (persistent ones included) with its active subtree.
    static std::string Dump();
    // One object and its active subtree.
    static std::string Dump(const GameObject* root);
    // The button on the object (or the pointer-click takers up from it). False, with a warning,
    // when nothing is at the path or it refused the press.
    static bool Click(std::string_view path);
    // One line about an object: what `Dump` prints for it, without the indent.
    static std::string Describe(const GameObject* object);

    // How far a finger moves from where it went down before it drags instead of pressing.
    static constexpr float kDragThreshold = 10.0f;

    // The topmost raycast target under a screen point (pixels from the lower left): root canvases
    // by sorting order, then hierarchy order, later on top. A graphic counts while it is a raycast
    // target and no canvas group above it stops pointers; its alpha does not matter.
    static GameObject* RaycastTop(const Vector2& screenPoint);
    // An element's rectangle in screen pixels (lower-left corner and size); empty when it does
    // not sit on a screen-space canvas.
    static Rect ScreenRect(const RectTransform* rect);
    // Sends this frame's touches to the widgets under them: down and up to the nearest takers
    // from the target under the finger; a click when the finger comes up on the same click taker
    // it went down on without dragging; past the drag threshold, the drag takers instead.
    // The frame loop runs it once a frame, before the updates, once a canvas exists.
    static void DispatchTouches();
};

} // namespace Engine
