/*
 * Turns a pointer click into the button's bound calls. A pointer click passes the same check as a
 * Click() from code, and the event is marked used only when the press ran.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

QV_REGISTER_TYPE(Button)

bool Button::IsInteractable() const
{
    return !IsDestroyed() && isActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click()
{
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke(gameObject()->name());
    return true;
}

void Button::OnPointerClick(PointerEventData& e)
{
    if (Click()) {
        e.Use();
    }
}

} // namespace Engine
