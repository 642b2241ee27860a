/*
 * Opens a popup and writes one piece's coin and iron into two texts, with the yield worked out
 * from the piece at that moment; DoClose closes it by the same ViewName.
 */
#include "screens/campaign/equip/EquipDismantleSoloResult.h"

#include "framework/ui/GameUI.h"
#include "framework/ui/ViewStack.h"
#include "screens/campaign/equip/DismantleStyle.h"

#include <optional>
#include <string>

namespace Game {

QV_REGISTER_TYPE(EquipDismantleSoloResult)
QV_REGISTER_METHODS(EquipDismantleSoloResult, DoClose)

EquipDismantleSoloResult* EquipDismantleSoloResult::Show(const Engine::GameObject* prefab, const EquipData& eqData)
{
    EquipDismantleSoloResult* result = ViewStack::OpenStackPopup<EquipDismantleSoloResult>(ViewName, prefab);
    // The popup may fail to open; the yield is then not computed and the caller gets null.
    if (result != nullptr) {
        const DismantleStyle::Yield yield = DismantleStyle::GetYield(eqData);
        Utility::GameUI::SetText(result->txtCoin.get(), std::nullopt, yield.coin);
        Utility::GameUI::SetText(result->txtIron.get(), std::nullopt, yield.iron);
    }
    return result;
}

void EquipDismantleSoloResult::DoClose()
{
    ViewStack::CloseStackPopup(ViewName);
}

} // namespace Game
