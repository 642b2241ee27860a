#pragma once
#include "screens/economy/currency/CurrencyView.h"

namespace Game {

// The coin counter.
class CurrencyCoin : public CurrencyView {
    QV_COMPONENT(CurrencyCoin, CurrencyView, "Game.CurrencyCoin")

public:
    static constexpr const char* GlobalTag = "CurrencyCoin";

    void OnClickCoin();
    // Flies into the registered coin counter; without one the amount shows at once.
    static Engine::Task<> DoCoinFly(int value, Engine::Vector3 fromPos, bool useDelayShow);
protected:
    const char* _globalTag() const override { return GlobalTag; }
    int _showValue() const override;
};

} // namespace Game
