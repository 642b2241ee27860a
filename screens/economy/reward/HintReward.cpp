/*
 * Sets the title, picks a slot set for the number of reward rows, then spawns one cell per usable
 * slot and grows the background by that set's sizeDelta. Each cell's HintRewardComp fills in its
 * own amount and icons.
 */
#include "screens/economy/reward/HintReward.h"

#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "screens/economy/reward/HintRewardComp.h"

namespace Game {

QV_REGISTER_TYPE(HintReward)

void HintReward::Awake()
{
    if (const Engine::RectTransform* back = bg.get()) {
        _oriBgSize = back->sizeDelta();
    }
}

void HintReward::Show(const MgrBattlePass::BattlePassReward& rwdTmpl)
{
    Utility::GameUI::SetText(txtTitle.get(), rwdTmpl.title);
    const size_t rows = rwdTmpl.shows ? rwdTmpl.shows->size() : 0;
    // Null only when there are no slot sets at all; the hint then shows just its title.
    const RewardPosition* slots = RewardPosition::Choose(rewardPositions, rows);
    if (slots == nullptr || rwdPrefab.get() == nullptr) {
        return;
    }
    // Rows and slots both bound the loop: 5 rows in a 4-slot set give 4 cells.
    for (size_t k = 0; k < rows && k < slots->anchorPos.size(); ++k) {
        Engine::GameObject* cell = MainCanvas::GameInstantiate(rwdPrefab.get(), nodeReward.get(), false);
        if (cell == nullptr) {
            continue;
        }
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
            rect->SetAnchoredPosition(slots->anchorPos[k]);
        }
        if (HintRewardComp* comp = cell->GetComponent<HintRewardComp>()) {
            comp->Show((*rwdTmpl.shows)[k]);
        }
    }
    if (Engine::RectTransform* back = bg.get()) {
        // Adds to the current size, so a second call would grow the background again.
        back->SetSizeDelta(back->sizeDelta() + slots->sizeDelta);
    }
}

} // namespace Game
