#pragma once
// How a person or a test sees and presses the headless screen.
//   Dump(): the visible user interface as an indented tree, one active object a line, with its
//   rectangle and what it shows (texts, images, buttons, sliders, scroll views, groups).
//   Click(path): presses the object at a path of names from a root ("Canvas/Shop/BtnBuy").
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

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
};

} // namespace Engine
