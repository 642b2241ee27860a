#pragma once
// A button. Click() runs its onClick calls only while the button is active in the hierarchy,
// enabled, interactable, and no canvas group above it switches interaction or pointers off.
#include "engine/Component.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Button : public Component, public IPointerClickHandler {
    QV_COMPONENT(Button, Component, "Engine.Button")

public:
    bool interactable = true;
    PersistentEvent onClick;
    QV_FIELDS(interactable, onClick)

    // Whether a press would reach the button now.
    bool IsInteractable() const;
    // Presses the button; false (and nothing runs) when it cannot be pressed.
    bool Click();
    void OnPointerClick(PointerEventData& e) override;
};

} // namespace Engine
