/*
 * Fills a row of reward cells and grants drops for the gift screens. Show reuses the caller's
 * cells between calls, and GrantDrop rolls a drop, applies it and shows the result.
 */
#include "screens/economy/gift/GiftRewardCells.h"

#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/MainCanvas.h"
#include "progression/RewardRoll.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"
#include "screens/economy/reward/HintRewardComp.h"

namespace Game {

void GiftRewardCells::Show(const std::optional<std::vector<DropShow>>& shows, Engine::RectTransform* node,
    const Engine::GameObject* cellPrefab, std::vector<Engine::Ref<Engine::GameObject>>& cells)
{
    const size_t count = shows ? shows->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        // Cells are created only when the list is too short. After 5 rewards, a call with 3 reuses
        // cells 0 to 2 and hides 3 and 4.
        if (i >= cells.size()) {
            if (cellPrefab == nullptr || node == nullptr) {
                // Without a prefab or parent no cell can be added, so the remaining rewards are
                // not drawn.
                break;
            }
            cells.emplace_back(MainCanvas::GameInstantiate(cellPrefab, node));
        }
        Engine::GameObject* cell = cells[i].get();
        ScreenNodes::SetShown(cell, true);
        if (HintRewardComp* comp = cell != nullptr ? cell->GetComponent<HintRewardComp>() : nullptr) {
            comp->Show((*shows)[i]);
        }
    }
    for (size_t i = count; i < cells.size(); ++i) {
        ScreenNodes::SetShown(cells[i].get(), false);
    }
}

void GiftRewardCells::GrantDrop(const ExtraDropParam& drop)
{
    // A purchase may be delivered before any run state exists.
    GameLogicGlobal::getInstance();
    DropRewardResult::ShowGranted(RewardRoll::RollAndApply(drop));
}

} // namespace Game
