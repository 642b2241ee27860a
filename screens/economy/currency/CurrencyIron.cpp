/*
 * Supplies the iron balance that MgrRoot wants shown as the value CurrencyView draws.
 */
#include "screens/economy/currency/CurrencyIron.h"

#include "account/MgrRoot.h"

namespace Game {

QV_REGISTER_TYPE(CurrencyIron)
QV_REGISTER_METHODS(CurrencyIron, OnClickIron)

int CurrencyIron::_showValue() const { return MgrRoot::getInstance()->GetShowIron(); }

void CurrencyIron::OnClickIron() {}

} // namespace Game
