/*
 * Writes paramB as the amount and builds the picture's path from paramA, so kind 2 loads
 * "MainScene/Shop/baoxiangKey2".
 */
#include "screens/economy/reward/DropRewardCompBaoxiangKey.h"

#include "framework/ui/GameUI.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(DropRewardCompBaoxiangKey)

void DropRewardCompBaoxiangKey::_draw(const ExtraDropInstance& drop)
{
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, drop.paramB);
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Shop/baoxiangKey" + std::to_string(drop.paramA));
}

} // namespace Game
