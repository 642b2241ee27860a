#pragma once
// The diamond top-up popup: a popup of the view stack in the main scene, a child of the main
// canvas in battle. It can close itself once the account holds a wanted number of diamonds,
// handing control back to the caller that was short of them.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

#include <functional>

namespace Game {

class StageShopDiamond : public Engine::Component {
    QV_COMPONENT(StageShopDiamond, Engine::Component, "Game.StageShopDiamond")

public:
    static constexpr const char* PrefabPath = "Stage/StageShopDiamond";
    static constexpr const char* ViewName = "StageShopDiamond";
    static constexpr const char* PermissionKey = "ShopDiamond";

    using Action = std::function<void()>;

    // autoCloseDiamond 0 or less never closes by itself; with the edition's shop switched off
    // closeFunc runs at once.
    static void Show(int autoCloseDiamond, Action autoCloseFunc, Action closeFunc);

    void DoShow(int autoCloseDiamond, Action closeFunc);
    // The close button.
    void DoClose();
    void Update() override;

private:
    int _autoCloseDiamond = 0;
    Action _closeFunc;
};

} // namespace Game
