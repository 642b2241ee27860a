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
    DrawEquipFace(drop, {imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(), subTypeTag.get()});
}

const MgrEquip::EquipTemplate* DropRewardCompEquip::DrawEquipFace(const ExtraDropInstance& drop, const EquipFace& face)
{
    MgrEquip* equips = MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = equips->GetEquipTemplate(drop.paramA);
    if (tmpl == nullptr) {
        return nullptr;
    }
    const int quality = drop.paramB == 0 ? 1 : drop.paramB;
    if (quality >= 1 && quality <= equips->GetQualityAmount()) {
        if (const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(quality)) {
            Utility::GameUI::SetSprite(face.qualityBase, "MainScene/Equip/quality" + std::to_string(q->qualityBase));
            if (Engine::Image* high = face.qualityHigh) {
                high->gameObject()->SetActive(q->qualityHigh > 0);
                if (q->qualityHigh > 0) {
                    Utility::GameUI::SetSprite(
                        high, Utility::TextFormat::Format("MainScene/Equip/quality{0}half", {q->qualityHigh}));
                }
            }
        }
    }
    if (face.tag != nullptr) {
        MgrEquip::EquipTemplate::ShowEquipTag(face.tag, *tmpl);
    }
    Utility::GameUI::SetSprite(face.icon, "MainScene/Equips/" + std::to_string(tmpl->icon));
    tmpl->ShowSubTypeTag(face.subTypeTag);
    return tmpl;
}

} // namespace Game
