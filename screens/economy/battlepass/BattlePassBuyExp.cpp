/*
 * Sells the experience missing from the current pass level: Cost prices it, DoShow prints the
 * price, and DoBuy charges it and adds the experience. With too few diamonds, DoBuy opens the
 * diamond shop and hands it a callback that tries the purchase again.
 */
#include "screens/economy/battlepass/BattlePassBuyExp.h"

#include "account/MgrLog.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "battle/result/StageShopDiamond.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/StageFloatStr.h"
#include "progression/battlepass/MgrBattlePass.h"

namespace Game {

QV_REGISTER_TYPE(BattlePassBuyExp)
QV_REGISTER_METHODS(BattlePassBuyExp, DoBuy)

int BattlePassBuyExp::Cost()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    if (tmpl == nullptr || data == nullptr) {
        return 0;
    }
    // The price per point times the points still missing: at 2 diamonds a point, with 40 of 100
    // experience, the cost is 2 * 60 = 120.
    return Utility::SaturatingMul(tmpl->diamondExp, Utility::SaturatingSub(tmpl->maxExp, data->exp));
}

void BattlePassBuyExp::DoShow() { Utility::GameUI::SetText(txtCost.get(), std::nullopt, Cost()); }

void BattlePassBuyExp::DoBuy()
{
    MgrBattlePass& pass = *MgrBattlePass::getInstance();
    const MgrBattlePass::BattlePassTemplate* tmpl = pass.battlePassTmpl();
    const MgrBattlePass::BattlePassData* data = pass.battlePassData();
    if (tmpl == nullptr || data == nullptr) {
        return;
    }
    const int cost = Cost();
    MgrRoot& root = *MgrRoot::getInstance();
    if (!root.IsDiamondEnough(cost)) {
        // BattlePassView destroys this row once the last reward level is reached, so the callback
        // checks the reference first. The retry runs DoBuy from the top, with price and balance
        // read afresh.
        Engine::Ref<BattlePassBuyExp> self(this);
        StageShopDiamond::Show(
            cost,
            [self] {
                if (BattlePassBuyExp* row = self.get()) {
                    row->DoBuy();
                }
            },
            nullptr);
        StageFloatStr::Show("not enough diamond");
        return;
    }
    root.CostDiamond(cost);
    pass.DoAddExp(Utility::SaturatingSub(tmpl->maxExp, data->exp));
    MgrLog::LogDiamondConsume("BattlePass_BuyExp");
    MgrServer::getInstance()->CommitAction("BattlePassBuyExp", "");
}

} // namespace Game
