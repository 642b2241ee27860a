/*
 * Works out what a piece pays back when dismantled, and writes coin and iron totals into the one
 * layout picked by index.
 */
#include "screens/campaign/equip/DismantleStyle.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"
#include "framework/container/Int32.h"
#include "progression/MgrEquip.h"

namespace Game {

DismantleStyle::Yield DismantleStyle::GetYield(const EquipData& eqData)
{
    MgrEquip* equips = MgrEquip::getInstance();
    Yield out;
    out.coin = equips->GetEquipDismantleLevelReward(eqData.tmplId, eqData.level);
    if (const auto* base = equips->GetEquipDismantleBaseReward(eqData.tmplId, eqData.quality)) {
        // Level refund and base reward share one 32-bit field, so they are joined by
        // SaturatingAdd, not a plain sum.
        out.coin = Utility::SaturatingAdd(out.coin, base->coin);
        out.iron = base->iron;
    }
    return out;
}

void DismantleStyle::Show(const std::vector<DismantleStyle>& styles, int index, int64_t coin, int64_t iron)
{
    for (size_t i = 0; i < styles.size(); ++i) {
        const DismantleStyle& style = styles[i];
        // With two styles, index 1 hides style 0 and fills style 1, while -1 hides both.
        const bool shown = static_cast<int>(i) == index;
        if (Engine::RectTransform* node = style.node.get()) {
            node->gameObject()->SetActive(shown);
        }
        if (shown) {
            Utility::GameUI::SetText(style.txtCoin.get(), std::nullopt, coin);
            Utility::GameUI::SetText(style.txtIron.get(), std::nullopt, iron);
        }
    }
}

} // namespace Game
