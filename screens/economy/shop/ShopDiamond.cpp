#include "screens/economy/shop/ShopDiamond.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "framework/config/ConfigTable.h"
#include "framework/container/Int32.h"

namespace Game {

const ShopDiamond::PayDiamondTemplate* ShopDiamond::GetPayDiamondTemplate(const std::string& payId)
{
    if (!_payDiamondTmpls) {
        _payDiamondTmpls.emplace();
        const std::optional<PayDiamondConfig> config = ConfigTable::Load<PayDiamondConfig>(ConfigPath);
        if (config && config->cfgs) {
            for (const PayDiamondTemplate& row : *config->cfgs) {
                if (!_payDiamondTmpls->emplace(row.payId, row).second) {
                    ConfigTable::Broken(std::string("config ") + ConfigPath + " lists " + row.payId + " twice");
                    break;
                }
            }
        }
    }
    const auto found = _payDiamondTmpls->find(payId);
    return found == _payDiamondTmpls->end() ? nullptr : &found->second;
}

void ShopDiamond::DoPayDiamondReward(const PayDiamondTemplate* payTmpl)
{
    if (payTmpl == nullptr) {
        Engine::Debug::LogError("DoPayDiamondReward without a diamond pack row");
        return;
    }
    MgrRoot& root = *MgrRoot::getInstance();
    int amount = payTmpl->rewardDiamond;
    if (!root.IsFuncOpend(payTmpl->firstKeyId)) {
        amount = Utility::SaturatingAdd(amount, amount);
        root.CostFuncOpend(payTmpl->firstKeyId);
    }
    root.dataRoot->diamond = Utility::SaturatingAdd(root.dataRoot->diamond, amount);
    MgrRoot::SetDirty();
    _payRewardDiamond = amount;
    MgrServer::getInstance()->CommitAction("Shop_Diamond", "\"" + payTmpl->payId + "\"");
}

} // namespace Game
