/*
 * Forwards clicks by name; the click must arrive before OnEndDrag clears _isDrag.
 */
#include "framework/widget/DragClose.h"

#include "engine/GameObject.h"

namespace Game {

QV_REGISTER_TYPE(DragClose)

void DragClose::OnPointerClick(Engine::PointerEventData&)
{
    if (!_isDrag) {
        onOnlyClicked.Invoke(name());
    }
}

} // namespace Game
