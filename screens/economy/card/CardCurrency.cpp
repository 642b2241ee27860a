/*
 * Turns a currency reward into card texts and a drop. The subclass constructors fix the drop type
 * and name key, while Awake copies the amount from the drop globals. DoShow and DoTakeResult both
 * work from that copy, so Awake has to run before either.
 */
#include "screens/economy/card/CardCurrency.h"

#include "engine/Log.h"
#include "framework/run/GameGlobalParam.h"
#include "framework/ui/GameUI.h"
#include "progression/ExtraDropInstance.h"
#include "progression/ExtraDropMgr.h"

namespace Game {

QV_REGISTER_TYPE(ICardRandResult)
QV_REGISTER_TYPE(CardCurrency)
QV_REGISTER_TYPE(CardCoin)
QV_REGISTER_TYPE(CardDiamond)
QV_REGISTER_TYPE(CardAether)

CardCoin::CardCoin() : CardCurrency(ExtraDropInstance::Tp_Coin, "coinName") {}
CardDiamond::CardDiamond() : CardCurrency(ExtraDropInstance::Tp_Diamond, "diamondName") {}
CardAether::CardAether() : CardCurrency(ExtraDropInstance::Tp_Aether, "aetherName") {}

void CardCurrency::Awake() { _amount = GameGlobalParam::getInstance()->ExtraDropParamA; }

void CardCurrency::DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt)
{
    Utility::GameUI::SetText(txtDesc, std::string(_nameKey));
    Utility::GameUI::SetText(txtAmt, std::nullopt, _amount);
}

void CardAether::DoShow(Engine::Graphic* txtDesc, Engine::Graphic* txtAmt)
{
    CardCurrency::DoShow(txtDesc, txtAmt);
    // Reads the amount through the accessor because _amount is private to the base.
    Engine::Debug::Log("CardAether shows " + std::to_string(amount()) + " aether");
}

// For a currency the amount itself is the first drop parameter; the other two stay 0.
void CardCurrency::DoTakeResult() { ExtraDropMgr::DoGameDrop(_dropType, _amount, 0, 0); }

} // namespace Game
