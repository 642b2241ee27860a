/*
 * Opens the result popup and fills it with totals handed in by the caller, so it needs none of the
 * pieces, which are already gone by then.
 */
#include "screens/campaign/equip/EquipDismantleViewResult.h"

#include "framework/ui/ViewStack.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipDismantleViewResult)
QV_REGISTER_METHODS(EquipDismantleViewResult, DoClose)

EquipDismantleViewResult* EquipDismantleViewResult::Show(
    const Engine::GameObject* prefab, int64_t totalCoin, int64_t totalIron)
{
    EquipDismantleViewResult* result = ViewStack::OpenStackPopup<EquipDismantleViewResult>(ViewName, prefab);
    if (result != nullptr) {
        // Coin 0 with iron 400 picks style 0; any positive coin picks style 1.
        DismantleStyle::Show(result->styles, totalCoin > 0 ? 1 : 0, totalCoin, totalIron);
    }
    return result;
}

void EquipDismantleViewResult::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
