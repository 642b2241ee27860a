/*
 * Fills the level popover once, on waking, from the displayed level and experience in MgrRoot, so
 * later changes don't reach it.
 */
#include "battle/result/GameLevelHint.h"

#include "account/MgrRoot.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(GameLevelHint)

void GameLevelHint::Awake()
{
    const MgrRoot& root = *MgrRoot::getInstance();
    Utility::GameUI::SetText(txtLevel.get(), std::nullopt, root.showLevel);
    Utility::GameUI::SetText(txtExp.get(), std::nullopt, root.showExp, root.GetGameLevelUpgradeExp(root.showLevel));
    const RootTemplate::LevelExpInfo* row = root.GetGameLevelTemplate(root.showLevel);
    const RootTemplate::LevelExpInfo* next =
        row != nullptr && row->nextDescLevel > 0 ? root.GetGameLevelTemplate(row->nextDescLevel) : nullptr;
    if (Engine::GameObject* node = nodeDesc.get()) {
        node->SetActive(next != nullptr);
    }
    if (next != nullptr) {
        // The text shows the row number plus one: a nextDescLevel of 4 is shown as 5, with row 4's
        // description.
        Utility::GameUI::SetText(txtDesc.get(), std::nullopt, row->nextDescLevel + 1, next->desc);
    }
}

} // namespace Game
