#pragma once
#include "screens/economy/currency/CurrencyView.h"

namespace Game {

// The diamond counter.
class CurrencyDiamond : public CurrencyView {
    QV_COMPONENT(CurrencyDiamond, CurrencyView, "Game.CurrencyDiamond")

public:
    static constexpr const char* GlobalTag = "CurrencyDiamond";

    void OnClickDiamond();
    // Flies into the registered diamond counter while it is on screen, else into the stage's
    // diamond counter; with neither the amount shows at once.
    static Engine::Task<> DoDiamondFly(int value, Engine::Vector3 fromPos, bool useDelayShow);
protected:
    const char* _globalTag() const override { return GlobalTag; }
    int _showValue() const override;
};

} // namespace Game
