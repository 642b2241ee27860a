#include "screens/economy/gift/GiftRewardCells.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/RewardRoll.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/reward/DropRewardResult.h"

namespace Game {

void GiftRewardCells::DrawCell(Engine::GameObject* cell, const DropShow& row)
{
    if (cell == nullptr) {
        return;
    }
    // The cell's amount text and its icon images, named in its layout.
    if (Engine::Transform* amount = cell->transform()->Find("TxtAmount")) {
        Utility::GameUI::SetText(amount->gameObject()->GetComponent<Engine::Text>(), std::nullopt, row.amount);
    }
    const size_t icons = row.icons ? row.icons->size() : 0;
    for (size_t i = 0;; ++i) {
        Engine::Transform* icon = cell->transform()->Find("Icon" + std::to_string(i));
        if (icon == nullptr) {
            break;
        }
        const bool shown = i < icons && !(*row.icons)[i].empty();
        ScreenNodes::SetShown(icon->gameObject(), shown);
        if (shown) {
            Utility::GameUI::SetSprite(icon->gameObject()->GetComponent<Engine::Image>(), "MainScene/BattlePass/" + (*row.icons)[i]);
        }
    }
}

void GiftRewardCells::Show(const std::optional<std::vector<DropShow>>& shows, Engine::RectTransform* node,
    const Engine::GameObject* cellPrefab, std::vector<Engine::Ref<Engine::GameObject>>& cells)
{
    const size_t count = shows ? shows->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i >= cells.size()) {
            if (cellPrefab == nullptr || node == nullptr) {
                break;
            }
            cells.emplace_back(MainCanvas::GameInstantiate(cellPrefab, node));
        }
        Engine::GameObject* cell = cells[i].get();
        ScreenNodes::SetShown(cell, true);
        DrawCell(cell, (*shows)[i]);
    }
    for (size_t i = count; i < cells.size(); ++i) {
        ScreenNodes::SetShown(cells[i].get(), false);
    }
}

void GiftRewardCells::GrantDrop(const ExtraDropParam& drop)
{
    // A purchase may be delivered before any run state exists.
    GameLogicGlobal::getInstance();
    DropRewardResult::Show(RewardRoll::RollAndApply(drop), true);
}

} // namespace Game
