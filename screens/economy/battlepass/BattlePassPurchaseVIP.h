/*
 * Holds the widgets that Awake, Update and _draw write to; the popup is opened through the static
 * DoShow and closed by DoClose.
 */
#pragma once
// The popup that sells the battle pass's paid tier in the store and lists what it gives.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game {

class BattlePassPurchaseVIP : public Engine::Component {
    QV_COMPONENT(BattlePassPurchaseVIP, Engine::Component, "Game.BattlePassPurchaseVIP")
    QV_FIELDS(txtTimeLeft, txtVipCost, nodeVip, nodeNormal, vipEffects)

public:
    // DoShow and DoClose must use the same name, as it is the key of the popup on the view stack.
    static constexpr const char* ViewName = "BattlePassPurchaseVIP";

    // Slot i shows entry i of the template's own vipEffects list.
    struct VipEffect {
        Engine::Ref<Engine::Image> imgIcon;
        Engine::Ref<Engine::Graphic> txtDesc;
        Engine::Ref<Engine::RectTransform> node;
        QV_JSON(VipEffect, imgIcon, txtDesc, node)
    };

    Engine::Ref<Engine::Graphic> txtTimeLeft;
    Engine::Ref<Engine::Graphic> txtVipCost;
    Engine::Ref<Engine::RectTransform> nodeVip;
    Engine::Ref<Engine::RectTransform> nodeNormal;
    std::vector<VipEffect> vipEffects;

    static void DoShow(const Engine::GameObject* prefab);
    void DoBuyVip();
    void DoClose();

    void Awake() override;
    void Update() override;

private:
    void _draw();

    // Counts up from 0 to half a second, so the first countdown text appears that long after
    // opening.
    float _activeTimeTick = 0.0f;
};

} // namespace Game
