/*
 * Declares two parameterless public click handlers on a component without fields.
 */
#pragma once
// Handlers for test buttons.
#include "engine/Component.h"

class UIManager : public Engine::Component {
    QV_COMPONENT(UIManager, Engine::Component, "UIManager")

public:
    void OnButtonClick();
    void OnImageClick();
};
