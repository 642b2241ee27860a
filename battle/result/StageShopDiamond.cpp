#include "battle/result/StageShopDiamond.h"

#include "account/MgrEdition.h"
#include "account/MgrRoot.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/ui/ViewStack.h"

namespace Game {

QV_REGISTER_TYPE(StageShopDiamond)
QV_REGISTER_METHODS(StageShopDiamond, DoClose)

namespace {

bool AccountHolds(int diamond) { return diamond > 0 && MgrRoot::getInstance()->IsDiamondEnough(diamond); }

} // namespace

void StageShopDiamond::Show(int autoCloseDiamond, Action autoCloseFunc, Action closeFunc)
{
    if (!MgrEdition::GetPermission(PermissionKey)) {
        if (closeFunc) {
            closeFunc();
        }
        return;
    }
    // One top-up at a time: a second press of a button that opens one would stack another.
    const Engine::GameObject* prefab =
        Engine::FindObjectOfType<StageShopDiamond>() == nullptr ? Engine::Resources::LoadTemplate(PrefabPath) : nullptr;
    if (prefab == nullptr) {
        // Not shown: the caller's supply ends now, as without permission.
        if (closeFunc) {
            closeFunc();
        }
        return;
    }
    // The caller's callbacks after the popup is gone: a purchase that covered the need retries.
    const auto after = [autoCloseDiamond, autoCloseFunc, closeFunc] {
        if (AccountHolds(autoCloseDiamond) && autoCloseFunc) {
            autoCloseFunc();
        }
        if (closeFunc) {
            closeFunc();
        }
    };
    ViewStack::OpenedPopup opened = ViewStack::OpenPopup(ViewName, prefab);
    Engine::GameObject* popup = opened.view;
    Action closeAction = [takeDown = std::move(opened.close), after] {
        takeDown();
        after();
    };
    if (popup == nullptr) {
        if (closeFunc) {
            closeFunc();
        }
        return;
    }
    if (StageShopDiamond* shop = popup->GetComponent<StageShopDiamond>()) {
        shop->DoShow(autoCloseDiamond, std::move(closeAction));
    }
}

void StageShopDiamond::DoShow(int autoCloseDiamond, Action closeFunc)
{
    _autoCloseDiamond = autoCloseDiamond;
    _closeFunc = std::move(closeFunc);
}

void StageShopDiamond::DoClose()
{
    // Taken out first: the close action destroys this popup and may open another one.
    Action close = std::move(_closeFunc);
    _closeFunc = nullptr;
    _autoCloseDiamond = 0;
    if (close) {
        close();
    }
}

void StageShopDiamond::Update()
{
    if (AccountHolds(_autoCloseDiamond)) {
        DoClose();
    }
}

} // namespace Game
