/*
 * Draws a piece at a quality given by the caller instead of the record's own, so one record can be
 * shown both before and after a fuse.
 */
#include "screens/campaign/equip/FuseResultNode.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrEquip.h"
#include "screens/campaign/equip/EquipLook.h"

namespace Game {

QV_REGISTER_TYPE(FuseResultNode)

void FuseResultNode::ShowEquip(const EquipData& eqData, int quality, bool showLevel)
{
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(eqData.tmplId);
    if (tmpl == nullptr) {
        return;
    }
    EquipLook::Show(*tmpl, quality, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
    if (Engine::Graphic* level = txtLevel.get()) {
        // The label's parent is the badge, so hiding it removes the frame along with the text.
        if (Engine::Transform* badge = level->transform()->parent()) {
            badge->gameObject()->SetActive(showLevel);
        }
        if (showLevel) {
            Utility::GameUI::SetText(level, std::nullopt, eqData.level);
        }
    }
}

} // namespace Game
