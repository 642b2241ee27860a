/*
 * Starts from the inherited dot type and adds the extra entries without stopping at the first hit,
 * so _checkDoted runs for each holding entry.
 */
#include "guide/dot/UIDotPlus.h"

namespace Game {

QV_REGISTER_TYPE(UIDotPlus)

void UIDotPlus::_doUpdate()
{
    bool shown = MgrRedDot::IsDot(dotType);
    if (shown && targetView.get() != nullptr) {
        _checkDoted(targetView.get(), dotType);
    }
    for (const DotPlusInfo& entry : dotPlus) {
        if (MgrRedDot::IsDot(entry.dotType)) {
            _checkDoted(entry.targetView.get(), entry.dotType);
            shown = true;
        }
    }
    _showDot(shown);
}

} // namespace Game
