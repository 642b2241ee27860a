/*
 * Turns a template and a quality into sprite paths and visible parts, for cells and popups that
 * pass in their own images. It holds no state: Show calls ShowQuality for the frame and adds the
 * tag, icon and sub-type tag.
 */
#include "screens/campaign/equip/EquipLook.h"

#include "engine/GameObject.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"

#include <string>

namespace Game {

void EquipLook::SetShown(const Engine::Component* widget, bool shown)
{
    if (widget != nullptr) {
        widget->gameObject()->SetActive(shown);
    }
}

void EquipLook::ShowQuality(Engine::Image* imgQualityBase, Engine::Image* imgQualityHigh, int quality)
{
    MgrEquip* equips = MgrEquip::getInstance();
    // Qualities count from 1, so 0 is refused along with anything above the amount.
    if (quality < 1 || quality > equips->GetQualityAmount()) {
        return;
    }
    const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(quality);
    if (q == nullptr) {
        return;
    }
    // With qualityBase 4 and qualityHigh 2 the frame is "MainScene/Equip/quality4" and the overlay
    // "MainScene/Equip/quality2half"; with qualityHigh 0 the overlay is hidden.
    Utility::GameUI::SetSprite(imgQualityBase, "MainScene/Equip/quality" + std::to_string(q->qualityBase));
    SetShown(imgQualityHigh, q->qualityHigh > 0);
    if (q->qualityHigh > 0) {
        Utility::GameUI::SetSprite(
            imgQualityHigh, Utility::TextFormat::Format("MainScene/Equip/quality{0}half", {q->qualityHigh}));
    }
}

void EquipLook::Show(const MgrEquip::EquipTemplate& tmpl, int quality, Engine::Image* imgQualityBase,
    Engine::Image* imgQualityHigh, Engine::Image* imgTag, Engine::Image* imgIcon, Engine::Image* subTypeTag)
{
    // If the quality is out of range, the frame keeps its earlier look while the tag and icon
    // below still change.
    ShowQuality(imgQualityBase, imgQualityHigh, quality);
    if (imgTag != nullptr) {
        MgrEquip::EquipTemplate::ShowEquipTag(imgTag, tmpl);
    }
    Utility::GameUI::SetSprite(imgIcon, "MainScene/Equips/" + std::to_string(tmpl.icon));
    tmpl.ShowSubTypeTag(subTypeTag);
}

} // namespace Game
