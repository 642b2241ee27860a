/*
 * Enabling joins the view area's watch list and disabling leaves it, while the renderer's messages
 * pass through a filter that drops repeats.
 */
#include "framework/runtime/GameVisible.h"

#include "framework/runtime/GameViewArea.h"

namespace Utility {

QV_REGISTER_TYPE(GameVisible)
QV_REGISTER_METHODS(GameVisible, OnBecameVisible, OnBecameInvisible)

void GameVisible::OnEnable() { GameViewArea::Watch(this); }
void GameVisible::OnDisable() { GameViewArea::Unwatch(this); }

void GameVisible::_setVisible(bool visible)
{
    if (visible == _isVisible) {
        return;
    }
    // Stored before the listeners run, so IsVisible already gives them the new value.
    _isVisible = visible;
    changeListener.Invoke(visible);
}

} // namespace Utility
