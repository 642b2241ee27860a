#include "screens/economy/reward/DropRewardCompEquip.h"

#include "engine/GameObject.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrEquip.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(DropRewardCompEquip)

void DropRewardCompEquip::_draw(const ExtraDropInstance& drop)
{
    MgrEquip* equips = MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = equips->GetEquipTemplate(drop.paramA);
    if (tmpl == nullptr) {
        return;
    }
    const int quality = drop.paramB == 0 ? 1 : drop.paramB;
    if (quality >= 1 && quality <= equips->GetQualityAmount()) {
        if (const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(quality)) {
            Utility::GameUI::SetSprite(imgQualityBase.get(), "MainScene/Equip/quality" + std::to_string(q->qualityBase));
            if (Engine::Image* high = imgQualityHigh.get()) {
                high->gameObject()->SetActive(q->qualityHigh > 0);
                if (q->qualityHigh > 0) {
                    Utility::GameUI::SetSprite(
                        high, Utility::TextFormat::Format("MainScene/Equip/quality{0}half", {q->qualityHigh}));
                }
            }
        }
    }
    if (imgTag.get() != nullptr) {
        MgrEquip::EquipTemplate::ShowEquipTag(imgTag.get(), *tmpl);
    }
    Utility::GameUI::SetSprite(imgIcon.get(), "MainScene/Equips/" + std::to_string(tmpl->icon));
    tmpl->ShowSubTypeTag(subTypeTag.get());
}

} // namespace Game
