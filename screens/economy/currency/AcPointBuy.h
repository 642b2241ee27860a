#pragma once
// The action-point purchase popup: a pack for diamonds, or a pack for a rewarded video a few
// times a day. A purchase is paid, granted and committed here, at the press or at the video's
// completion; the subscribers of OnBuySuccess only show it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Game {

class AcPointBuy : public Engine::Component {
    QV_COMPONENT(AcPointBuy, Engine::Component, "Game.AcPointBuy")
    QV_FIELDS(txtBuyValue, txtBuyCost, txtAdvValue, txtAdvRemain, btBuy, btAdv)

public:
    static constexpr const char* ViewName = "AcPointBuy";

    Engine::Ref<Engine::Graphic> txtBuyValue;
    Engine::Ref<Engine::Graphic> txtBuyCost;
    Engine::Ref<Engine::Graphic> txtAdvValue;
    Engine::Ref<Engine::Graphic> txtAdvRemain;
    Engine::Ref<Engine::Button> btBuy;
    Engine::Ref<Engine::Button> btAdv;
    // (bought with diamonds, points, where the popup stood)
    Engine::Event<bool, int, Engine::Vector3> OnBuySuccess;

    void DoBuy();
    void DoAdv();
    void DoClose();

    void Awake() override;

    // The purchase itself: pays, adds the points and commits; false when it cannot be paid.
    static bool GrantPurchase(bool isBuy, int count);

private:
    void _show();
    void _report(bool isBuy, int count);
};

} // namespace Game
