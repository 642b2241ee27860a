/*
 * Sells a diamond pack for a payment and holds the table of packs that each component looks its
 * row up in. DoPurchase starts the payment, while DoPayDiamondReward adds the diamonds and leaves
 * the amount in the shared _payRewardDiamond. The purchase callback reads that amount for the
 * flight, so the grant has to come before the callback.
 */
#include "screens/economy/shop/ShopDiamond.h"

#include "account/MgrData.h"
#include "account/MgrPayment.h"
#include "account/MgrRoot.h"
#include "account/MgrServer.h"
#include "engine/Log.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Transform.h"
#include "framework/config/ConfigTable.h"
#include "framework/container/Int32.h"
#include "framework/ui/GameUI.h"
#include "screens/economy/common/ScreenNodes.h"
#include "screens/economy/currency/CurrencyDiamond.h"

namespace Game {

QV_REGISTER_TYPE(ShopDiamond)
QV_REGISTER_METHODS(ShopDiamond, DoPurchase)

void ShopDiamond::Awake() { _payTmpl = GetPayDiamondTemplate(payId); }

void ShopDiamond::OnEnable()
{
    Engine::Ref<ShopDiamond> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (ShopDiamond* pack = self.get()) {
            pack->_update();
        }
    });
    _update();
}

void ShopDiamond::OnDisable() { MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener); }

void ShopDiamond::_update()
{
    if (_payTmpl == nullptr) {
        return;
    }
    Utility::GameUI::SetText(txtDiamond.get(), std::nullopt, _payTmpl->rewardDiamond);
    // Both labels carry the base amount: a pack of 60 shows 60 and another 60, which together make
    // the 120 of a first purchase. The second part is hidden once firstKeyId is open.
    Utility::GameUI::SetText(txtDoubleDiamond.get(), std::nullopt, _payTmpl->rewardDiamond);
    ScreenNodes::SetShown(ndDouble.get(), !MgrRoot::getInstance()->IsFuncOpend(_payTmpl->firstKeyId));
}

void ShopDiamond::DoPurchase()
{
    if (_payTmpl == nullptr) {
        return;
    }
    Engine::Ref<ShopDiamond> self(this);
    MgrPayment::getInstance()->DoPay(_payTmpl->payId, [self] {
        // Only redraws and starts the flight. The diamonds are added in DoPayDiamondReward, so a
        // pack that is gone by now costs the player nothing but the animation.
        if (ShopDiamond* pack = self.get()) {
            pack->_update();
            CurrencyDiamond::DoDiamondFly(_payRewardDiamond, pack->transform()->position(), true);
        }
    });
}

const ShopDiamond::PayDiamondTemplate* ShopDiamond::GetPayDiamondTemplate(const std::string& payId)
{
    if (!_payDiamondTmpls) {
        // Created before the config is read, so a config that cannot be loaded leaves an empty
        // table and later lookups return null without reading it again.
        _payDiamondTmpls.emplace();
        // Read from this runtime's content: the next runtime reads its own.
        Engine::AtRuntimeShutdown([] { _payDiamondTmpls.reset(); });
        const std::optional<PayDiamondConfig> config = ConfigTable::Load<PayDiamondConfig>(ConfigPath);
        if (config && config->cfgs) {
            for (const PayDiamondTemplate& row : *config->cfgs) {
                // A negative reward is reported and ends the reading; 0 is accepted.
                if (row.rewardDiamond < 0) {
                    ConfigTable::Broken(std::string("config ") + ConfigPath + " is broken: row " + row.payId +
                        " rewardDiamond " + std::to_string(row.rewardDiamond));
                    break;
                }
                // emplace does not overwrite: for a payId already in the table it keeps the first
                // row and returns false in second.
                if (!_payDiamondTmpls->emplace(row.payId, row).second) {
                    ConfigTable::Broken(std::string("config ") + ConfigPath + " lists " + row.payId + " twice");
                    break;
                }
            }
        }
    }
    const auto found = _payDiamondTmpls->find(payId);
    // Points into the table, whose rows stay put after loading; the pointer, such as the one kept
    // in _payTmpl, is good until the shutdown reset.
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
    // The first purchase of a pack is doubled and then uses up its key: 60 gives 120 the first
    // time and 60 once the key counts as open.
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
