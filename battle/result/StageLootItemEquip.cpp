/*
 * Looks up the piece by paramA and its quality by paramB, then sets frame, tags and icon from the
 * two templates. The lookups fail separately: without a quality the frame images stay as they
 * were, while tags and icon are still set.
 */
#include "battle/result/StageLootItemEquip.h"

#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrEquip.h"

namespace Game {

QV_REGISTER_TYPE(StageLootItemEquip)

void StageLootItemEquip::Show(const ExtraDropInstance& inst)
{
    MgrEquip& equips = *MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = equips.GetEquipTemplate(inst.paramA);
    // An unknown piece leaves the whole widget as the prefab has it.
    if (tmpl == nullptr) {
        return;
    }
    // A paramB of 0 means no quality was given and is read as quality 1.
    const MgrEquip::EquipQualityTemplate* quality = equips.GetEquipQualityTemplate(inst.paramB != 0 ? inst.paramB : 1);
    if (quality != nullptr) {
        Utility::GameUI::SetSprite(imgQualityBase.get(), "MainScene/Equip/quality" + std::to_string(quality->qualityBase));
        if (Engine::Image* high = imgQualityHigh.get()) {
            high->gameObject()->SetActive(quality->qualityHigh > 0);
            if (quality->qualityHigh > 0) {
                Utility::GameUI::SetSprite(high, "MainScene/Equip/quality" + std::to_string(quality->qualityHigh) + "half");
            }
        }
    }
    if (imgTag.get() != nullptr) {
        MgrEquip::EquipTemplate::ShowEquipTag(imgTag.get(), *tmpl);
    }
    tmpl->ShowSubTypeTag(subTypeTag.get());
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Equips/" + std::to_string(tmpl->icon));
}

} // namespace Game
