/*
 * Writes the chapter-star count and the count plus one, then the coin and experience figures from
 * two MgrPatrol calls. The two pairs are compared to decide which next figures are coloured.
 */
#include "screens/economy/patrol/PatrolViewStarHint.h"

#include "framework/ui/GameUI.h"
#include "progression/MgrChapterStar.h"
#include "progression/patrol/MgrPatrol.h"

namespace Game {

QV_REGISTER_TYPE(PatrolViewStarHint)

void PatrolViewStarHint::Show()
{
    const int stars = MgrChapterStar::getInstance()->GetChapterHasStarAmount();
    Utility::GameUI::SetText(txtStar.get(), std::nullopt, stars);
    Utility::GameUI::SetText(txtNextStar.get(), std::nullopt, stars + 1);
    MgrPatrol& patrol = *MgrPatrol::getInstance();
    int coin = 0;
    int exp = 0;
    int nextCoin = 0;
    int nextExp = 0;
    patrol.CaculateStarCoinExp(0, coin, exp);
    patrol.CaculateStarCoinExp(stars + 1, nextCoin, nextExp);
    Utility::GameUI::SetText(txtStarCoin.get(), std::nullopt, coin);
    Utility::GameUI::SetText(txtNextStarCoin.get(), std::nullopt, nextCoin);
    Utility::GameUI::SetText(txtStarExp.get(), std::nullopt, exp);
    Utility::GameUI::SetText(txtNextStarExp.get(), std::nullopt, nextExp);
    // A next figure of 12 against 10 is coloured, while equal figures leave the colour alone. The
    // null test is needed because the colour is written directly through the reference.
    if (nextCoin > coin && txtNextStarCoin.get() != nullptr) {
        txtNextStarCoin->color = bigColor;
    }
    if (nextExp > exp && txtNextStarExp.get() != nullptr) {
        txtNextStarExp->color = bigColor;
    }
}

} // namespace Game
