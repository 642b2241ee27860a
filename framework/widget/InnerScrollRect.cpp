/*
 * Sends a whole drag to one receiver, the base scroll rect or outerScroll: _isBlockEvent keeps the
 * choice made in OnBeginDrag, so whoever saw the begin also sees the end.
 */
#include "framework/widget/InnerScrollRect.h"

#include <cmath>

namespace Game {

QV_REGISTER_TYPE(InnerScrollRect)

void InnerScrollRect::OnBeginDrag(Engine::PointerEventData& e)
{
    const float dx = std::fabs(e.delta.x);
    const float dy = std::fabs(e.delta.y);
    // With vertical set, a delta of (3, 4) scrolls here, while (4, 3) and (3, 3) go out.
    _isBlockEvent = vertical ? dy > dx : dx > dy;
    if (_isBlockEvent) {
        ScrollRect::OnBeginDrag(e);
    } else if (PageView* outer = outerScroll.get()) {
        outer->OnOuterBeginDrag(e);
    }
}

void InnerScrollRect::OnDrag(Engine::PointerEventData& e)
{
    if (_isBlockEvent) {
        ScrollRect::OnDrag(e);
    } else if (PageView* outer = outerScroll.get()) {
        outer->OnOuterDrag(e);
    }
}

void InnerScrollRect::OnEndDrag(Engine::PointerEventData& e)
{
    if (_isBlockEvent) {
        ScrollRect::OnEndDrag(e);
    } else if (PageView* outer = outerScroll.get()) {
        outer->OnOuterEndDrag(e);
    }
}

} // namespace Game
