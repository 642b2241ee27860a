/*
 * Shows paramA as the amount and, for coins, the extra gained from the two bonus sources in a
 * separate text that is hidden first.
 */
#include "battle/result/StageLootItemCurrency.h"

#include "account/MgrMagicPower.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "progression/MgrChapterStar.h"

namespace Game {

QV_REGISTER_TYPE(StageLootItemCurrency)

void StageLootItemCurrency::Show(const ExtraDropInstance& inst)
{
    Engine::Graphic* add = txtValueAdd.get();
    if (add != nullptr) {
        add->gameObject()->SetActive(false);
    }
    Utility::GameUI::SetText(txtValue.get(), std::nullopt, inst.paramA);
    if (inst.type != ExtraDropInstance::Tp_Coin || add == nullptr) {
        return;
    }
    // Each call's result is taken to include the base amount, so the base is subtracted twice: 100
    // coins with results 110 and 120 give 230 - 200 = 30.
    const int64_t bonus =
        static_cast<int64_t>(MgrMagicPower::getInstance()->ApplyMagicPower(MgrMagicPower::Tp_ChapterCoin_Add, inst.paramA))
        + MgrChapterStar::getInstance()->ApplyThisChapterCoinAdd(GameLogicGlobal::getInstance()->chapterId, inst.paramA)
        - 2 * static_cast<int64_t>(inst.paramA);
    if (bonus > 0) {
        add->gameObject()->SetActive(true);
        Utility::GameUI::SetText(add, std::nullopt, bonus);
    }
}

} // namespace Game
