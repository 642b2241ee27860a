/*
 * Looks up the piece by paramA and draws it at the quality in paramB. The drawing is a static
 * method on plain image pointers, so other screens can use it without this widget.
 */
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
    const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(drop.paramA);
    // An unknown id leaves the images as they were.
    if (tmpl == nullptr) {
        return;
    }
    DrawEquip(*tmpl, drop.paramB, imgQualityBase.get(), imgQualityHigh.get(), imgTag.get(), imgIcon.get(),
        subTypeTag.get());
}

void DropRewardCompEquip::DrawEquip(const MgrEquip::EquipTemplate& tmpl, int quality, Engine::Image* qualityBase,
    Engine::Image* qualityHigh, Engine::Image* tag, Engine::Image* icon, Engine::Image* subType)
{
    MgrEquip* equips = MgrEquip::getInstance();
    // Done before the range test, which would reject 0 and leave the frame undrawn.
    quality = quality == 0 ? 1 : quality;
    // A quality out of range skips only the frames; the tags and picture are still drawn.
    if (quality >= 1 && quality <= equips->GetQualityAmount()) {
        if (const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(quality)) {
            Utility::GameUI::SetSprite(qualityBase, "MainScene/Equip/quality" + std::to_string(q->qualityBase));
            if (qualityHigh != nullptr) {
                // Set both ways, so an image reused for another piece is shown or hidden
                // correctly. A qualityHigh of 2 loads "quality2half".
                qualityHigh->gameObject()->SetActive(q->qualityHigh > 0);
                if (q->qualityHigh > 0) {
                    Utility::GameUI::SetSprite(
                        qualityHigh, Utility::TextFormat::Format("MainScene/Equip/quality{0}half", {q->qualityHigh}));
                }
            }
        }
    }
    if (tag != nullptr) {
        MgrEquip::EquipTemplate::ShowEquipTag(tag, tmpl);
    }
    Utility::GameUI::SetSprite(icon, "MainScene/Equips/" + std::to_string(tmpl.icon));
    tmpl.ShowSubTypeTag(subType);
}

} // namespace Game
