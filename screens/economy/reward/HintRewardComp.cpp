/*
 * Fills one cell from either kind of row: both Show overloads pass their icons and amount to the
 * shared _show.
 */
#include "screens/economy/reward/HintRewardComp.h"

#include "engine/GameObject.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(HintRewardComp)

void HintRewardComp::Show(const MgrBattlePass::BattlePassReward::DropShow& row) { _show(row.icons, row.amount); }
void HintRewardComp::Show(const DropShow& row) { _show(row.icons, row.amount); }

void HintRewardComp::_show(const std::optional<std::vector<std::string>>& rowIcons, const std::string& amount)
{
    Utility::GameUI::SetText(txtAmount.get(), std::nullopt, amount);
    const size_t count = rowIcons ? rowIcons->size() : 0;
    // Walks the widgets, not the row's icons, so leftover widgets are hidden and surplus icon
    // names are ignored.
    for (size_t i = 0; i < icons.size(); ++i) {
        Engine::Image* image = icons[i].get();
        if (image == nullptr) {
            continue;
        }
        // An empty name hides its own widget without shifting the rest: with names "a", "", "b"
        // the first and third show.
        const bool shown = i < count && !(*rowIcons)[i].empty();
        image->gameObject()->SetActive(shown);
        if (shown) {
            Utility::GameUI::SetSprite(image, "MainScene/BattlePass/" + (*rowIcons)[i]);
        }
    }
}

} // namespace Game
