#pragma once
// The rectangle the dots and the guide measure the screen by: the parent of the view stack's
// main view. Null outside the main scene.
#include "engine/ui/RectTransform.h"
#include "framework/ui/ViewStack.h"

namespace Game {

inline const Engine::RectTransform* MainViewRoot()
{
    const ViewStack* stack = ViewStack::getInstance();
    const Engine::RectTransform* main = stack != nullptr ? stack->mainView.get() : nullptr;
    return main != nullptr ? dynamic_cast<const Engine::RectTransform*>(main->parent()) : nullptr;
}

} // namespace Game
