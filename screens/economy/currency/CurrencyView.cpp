/*
 * Keeps the counter's text equal to _showValue by listening to account saves while enabled.
 */
#include "screens/economy/currency/CurrencyView.h"

#include "account/MgrData.h"
#include "account/MgrRoot.h"
#include "framework/ui/GameUI.h"

namespace Game {

QV_REGISTER_TYPE(CurrencyView)

void CurrencyView::Awake()
{
    if (isGlobalView) {
        MgrRootCtrl::SetGlobalView(_globalTag(), gameObject());
    }
}

void CurrencyView::OnEnable()
{
    Engine::Ref<CurrencyView> self(this);
    _listener = MgrData::getInstance()->AddSaveDataChangeListener(MgrRoot::DataSaveTag, [self] {
        if (CurrencyView* v = self.get()) {
            v->_redraw();
        }
    });
    // Saves made while the counter was disabled went unheard, so the text is refreshed on
    // enabling.
    _redraw();
}

void CurrencyView::OnDisable() { MgrData::getInstance()->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _listener); }

void CurrencyView::_redraw() { Utility::GameUI::SetText(txtValue.get(), std::nullopt, _showValue()); }

} // namespace Game
