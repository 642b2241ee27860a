#include "screens/economy/battlepass/BattlePassView.h"

#include "account/MgrServer.h"
#include "progression/battlepass/MgrBattlePass.h"

namespace Game {

void BattlePassView::DoPayBuyBattlePass()
{
    MgrBattlePass::getInstance()->OnBuyVip();
    MgrServer::getInstance()->CommitAction("BattlePass_BuyVip", "");
}

} // namespace Game
