/*
 * Fills one attribute row and measures it. ShowAttr compares the piece's quality with the lowest
 * one that has a value for the attribute, and picks the locked or the normal text node from that.
 * It then sizes the node to its text and leaves the total in attrHeight, which EquipDetail uses to
 * place the next row.
 */
#include "screens/campaign/equip/EquipAttrComp.h"

#include "account/MgrLang.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/TextFormat.h"
#include "framework/ui/GameUI.h"
#include "screens/campaign/equip/EquipLook.h"

#include <cstdio>

namespace Game {

QV_REGISTER_TYPE(EquipAttrComp)

void EquipAttrComp::ShowAttr(const EquipData& eqData, const MgrEquip::EquipAttributeTemplate& attrTmpl)
{
    // Reset first, so a row without a text node reports 0 after the early return.
    attrHeight = 0.0f;
    const int minQuality = attrTmpl.GetAttrValueMinQuality();
    const bool locked = eqData.quality < minQuality;
    EquipLook::SetShown(imgLock.get(), locked);
    EquipLook::SetShown(txtLockDesc.get(), locked);
    EquipLook::SetShown(txtDesc.get(), !locked);
    Engine::Graphic* shown = locked ? txtLockDesc.get() : txtDesc.get();
    std::string text;
    if (locked) {
        // The locked preview takes the unlocking quality but the piece's own level.
        const MgrEquip::EquipAttributeTemplate::AttrValue* value = attrTmpl.GetAttrValue(minQuality, eqData.level);
        const MgrEquip::EquipQualityTemplate* q = MgrEquip::getInstance()->GetEquipQualityTemplate(minQuality);
        if (value != nullptr) {
            text = attrTmpl.GetAttrDesc(*value);
        }
        if (q != nullptr) {
            // Six hex digits and the terminator need 7 bytes; the masks hold each channel to two
            // digits, so 255, 128, 0 gives FF8000.
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X", q->colorNum[0] & 0xff, q->colorNum[1] & 0xff,
                q->colorNum[2] & 0xff);
            text += Utility::TextFormat::Format(MgrLang::GetDesc(formatUnlock), {std::string(hex), MgrLang::GetDesc(q->name)});
        }
    } else {
        const MgrEquip::EquipTemplate* tmpl = MgrEquip::getInstance()->GetEquipTemplate(eqData.tmplId);
        const int maxLevel = tmpl != nullptr ? tmpl->GetQualityMaxLevel(eqData.quality) : 0;
        const MgrEquip::EquipAttributeTemplate::AttrValue* cur = attrTmpl.GetAttrValue(eqData.quality, eqData.level);
        const MgrEquip::EquipAttributeTemplate::AttrValue* next = attrTmpl.GetAttrValue(eqData.quality, eqData.level + 1);
        if (cur != nullptr) {
            text = attrTmpl.GetAttrDesc(*cur);
            // At the level cap no gain is added, even if the table has a next value. Below it, 10
            // now and 12 next appends 2.
            if (next != nullptr && cur->value < next->value && eqData.level < maxLevel) {
                text += Utility::TextFormat::Format(MgrLang::GetDesc(formatNextLevelEffect), {next->value - cur->value});
            }
        }
    }
    Utility::GameUI::SetText(shown, text);
    if (shown == nullptr) {
        return;
    }
    const float height = Utility::GameUI::GetTextPreferredHeight(shown);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(shown->transform())) {
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    // A text 40 high at scale 0.5 with spacing 5 gives 25.
    attrHeight = height * shown->transform()->localScale().y + compSpaceY;
}

} // namespace Game
