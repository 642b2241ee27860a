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
    ViewStack* stack = ViewStack::getInstance();
    Engine::GameObject* obj = stack != nullptr && prefab != nullptr ? stack->CreatePopupView(ViewName, prefab, false)
                                                                    : nullptr;
    EquipDismantleSoloResult* result = obj != nullptr ? obj->GetComponent<EquipDismantleSoloResult>() : nullptr;
    if (result != nullptr) {
        const DismantleStyle::Yield yield = DismantleStyle::GetYield(eqData);
        Utility::GameUI::SetText(result->txtCoin.get(), std::nullopt, yield.coin);
        Utility::GameUI::SetText(result->txtIron.get(), std::nullopt, yield.iron);
    }
    return result;
}

void EquipDismantleSoloResult::DoClose()
{
    if (ViewStack* stack = ViewStack::getInstance()) {
        stack->DestroyPopupView(std::string(ViewName));
    }
}

} // namespace Game
