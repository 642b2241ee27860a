/*
 * Writes paramB as the count and builds the sprite path from paramA, so 2 selects baoxiangKey2.
 */
#include "battle/result/StageLootItemBaoxiangKey.h"

#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(StageLootItemBaoxiangKey)

void StageLootItemBaoxiangKey::Show(const ExtraDropInstance& inst)
{
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, inst.paramB);
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Shop/baoxiangKey" + std::to_string(inst.paramA));
}

} // namespace Game
