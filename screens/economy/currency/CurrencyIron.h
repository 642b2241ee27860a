/*
 * Specialises the shared counter for iron by overriding its tag and its value; registration and
 * redrawing stay in the base class.
 */
#pragma once
#include "screens/economy/currency/CurrencyView.h"

namespace Game {

// The iron counter.
class CurrencyIron : public CurrencyView {
    QV_COMPONENT(CurrencyIron, CurrencyView, "Game.CurrencyIron")

public:
    static constexpr const char* GlobalTag = "CurrencyIron";

    void OnClickIron();
protected:
    const char* _globalTag() const override { return GlobalTag; }
    int _showValue() const override;
};

} // namespace Game
