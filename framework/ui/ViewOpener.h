#pragma once
// What a button of a laid-out screen does with the view stack: pushes or pops a secondary view by
// name, opens a text hint beside itself, or flashes a message.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include <string>

namespace Game {

class ViewOpener : public Engine::Component {
    QV_COMPONENT(ViewOpener, Engine::Component, "Game.ViewOpener")
    QV_FIELDS(viewName, viewPrefab, hintContentPrefab, textKey)

public:
    std::string viewName;
    Engine::Ref<Engine::GameObject> viewPrefab;
    // Content of the hint (with a HintString).
    Engine::Ref<Engine::GameObject> hintContentPrefab;
    // The hint's or the message's text.
    std::string textKey;

    void DoPush();
    void DoPop();
    void DoHint();
    void DoFloatStr();
};

} // namespace Game
