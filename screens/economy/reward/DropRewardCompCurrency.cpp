/*
 * Writes paramA as the amount, where key, equipment and soul rewards carry an id.
 */
#include "screens/economy/reward/DropRewardCompCurrency.h"

#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(DropRewardCompCurrency)

void DropRewardCompCurrency::_draw(const ExtraDropInstance& drop)
{
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, drop.paramA);
}

} // namespace Game
