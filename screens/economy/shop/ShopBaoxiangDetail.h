/*
 * Declares a popup that works in two steps: Show hands it a template and a callback, then Update
 * and the button methods work from those two until it closes.
 */
#pragma once
// A chest's detail popup: its picture, description and hints, and the same three ways to open
// it as its node.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/shop/MgrShop.h"

#include <functional>
#include <vector>

namespace Game {

class ShopBaoxiangDetail : public Engine::Component {
    QV_COMPONENT(ShopBaoxiangDetail, Engine::Component, "Game.ShopBaoxiangDetail")
    QV_FIELDS(hints, txtName, txtDesc, sprIcon, btBuy, btAdv, btKey, txtCost, txtAdv, ndAdv, txtAdvTime, ndAdvTime,
        keyIcon, txtKeyAmount)

public:
    // The node opens the popup under this name and DoClose closes it by the same one, so both must
    // use this constant.
    static constexpr const char* ViewName = "ShopBaoxiangDetail";

    // One hint row: the text takes the value, and the node is hidden when the template has no
    // value for it.
    struct HintInfo {
        Engine::Ref<Engine::Graphic> txtValue;
        Engine::Ref<Engine::RectTransform> node;
        QV_JSON(HintInfo, txtValue, node)
    };

    // The number of rows here caps how many hint values can be shown.
    std::vector<HintInfo> hints;
    Engine::Ref<Engine::Graphic> txtName;
    Engine::Ref<Engine::Graphic> txtDesc;
    Engine::Ref<Engine::Image> sprIcon;
    Engine::Ref<Engine::Button> btBuy;
    Engine::Ref<Engine::Button> btAdv;
    Engine::Ref<Engine::Button> btKey;
    Engine::Ref<Engine::Graphic> txtCost;
    Engine::Ref<Engine::Graphic> txtAdv;
    Engine::Ref<Engine::RectTransform> ndAdv;
    Engine::Ref<Engine::Graphic> txtAdvTime;
    Engine::Ref<Engine::RectTransform> ndAdvTime;
    Engine::Ref<Engine::Image> keyIcon;
    Engine::Ref<Engine::Graphic> txtKeyAmount;

    // buyFunc opens the chest; true closes the popup.
    void Show(const MgrShop::BaoxiangTemplate* tmpl, std::function<bool()> buyFunc);
    void DoBuy();
    void DoClose();

    void Update() override;

private:
    // Not owned; null until Show, and Update draws nothing while it is null.
    const MgrShop::BaoxiangTemplate* _boxTmpl = nullptr;
    std::function<bool()> _buyFunc;
    // Seconds left until the next redraw of the open state.
    float _timeTick = 0.0f;
};

} // namespace Game
