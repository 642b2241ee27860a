/*
 * Shows or hides the entry from IsCanShow each time the component is enabled; a click opens the
 * patrol popup first and then marks the Tp_PatrolHint dot.
 */
#include "screens/economy/patrol/PatrolShortView.h"

#include "guide/dot/MgrRedDot.h"
#include "progression/patrol/MgrPatrol.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/patrol/PatrolView.h"

namespace Game {

QV_REGISTER_TYPE(PatrolShortView)
QV_REGISTER_METHODS(PatrolShortView, OnClick)

void PatrolShortView::OnEnable() { ScreenNodes::SetShown(nodeShow.get(), MgrPatrol::getInstance()->IsCanShow()); }

void PatrolShortView::OnClick()
{
    PatrolView::DoShow(viewPrefab.get());
    MgrRedDot::SetDoted(MgrRedDot::Tp_PatrolHint);
}

} // namespace Game
